/*
 * Runs the main guild window from events, button presses and server answers. The open event
 * toggles the window and asks for a guild's profile; the content event copies the answered record
 * into m_factionData, fills the labels from that copy and then sets the buttons. Most buttons go
 * through one table that maps a node name to an event, a step and whether to close, while close,
 * quit, dismiss and the notice change have handlers of their own. Closing clears the notice text
 * but keeps the profile, so other code can still ask for it.
 */
#include "manager/ui/uimain/faction/UIFactionLogic.h"

#include <cstdio>
#include <cstring>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/utils/Language.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFaction.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionLogic";
constexpr int kQuitText = 100271;
constexpr int kDismissText = 100270;
// The windows the buttons lead to that have no event name here.
constexpr int kFactionWarOpen = 111;
constexpr int kMijingSetTimeOpen = 130;
constexpr int kRecommendOpen = 422;
constexpr int kRecommendClose = 423;
// The guild list, whose opening the guild lists button leaves alone.
constexpr int kFactionListNewWindow = 1;

// Sends the event with a null parameter block, so it suits only events whose listeners need no
// arguments.
int raise(int id) {
    return Events::EventInterface::ExecuteCallbackEvent(id, nullptr);
}

// The cast narrows the handler to the general event type. It may be called only on a
// UIFactionLogic, which holds because registerEvent passes this along with it.
Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UIFactionLogic::onEvent);
}

// With "%.0f" a double prints as a whole number: 1234567.0 gives "1234567", where std::to_string
// would give "1234567.000000". Text longer than 63 characters is cut to fit the buffer.
std::string number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A window that is not registered gives a null cast and counts as hidden, so the event is raised
// in both cases. When the list is already visible nothing is raised, yet the table row still
// closes the guild window.
void openGuildLists() {
    auto* list = dynamic_cast<engine::Node*>(UIWindowManager::getInstance()->getUI(kFactionListNewWindow));
    if (!list || !list->isVisible())
        raise(kRecommendOpen);
}

void askUpgradeInfo() {
    FactionPacket::requestFactionUpgradeInfo(FactionTool::getPlayerFactionID());
}

// The close event goes out before the request, so its listeners have run by the time the request
// is made.
void askGuardianAnimal() {
    raise(kRecommendClose);
    FactionPacket::requestFactionGuardianAnimal();
}

// What a button of the row does: raises its event (none for -1), then runs
// its step (none for null), then closes the window when `hide` is set.
struct ButtonRow {
    // Compared as text with the name given to press, so it must match the button's name exactly.
    const char* node;
    int event;
    void (*step)();
    bool hide;
};

// For FactionWorshipBtn the event is -1, so only askGuardianAnimal runs and the window closes.
// FactionTaskLookBtn is the one row that leaves the window open, as it only shows a tip.
const ButtonRow kButtonRows[] = {
    {"FactionMemberListLookBtn", Events::CE_UI_FACTIONMEMBERLIST_OPEN, nullptr, true},
    {"FactionListLookBtn", -1, openGuildLists, true},
    {"FactionInfoLookBtn", Events::CE_UI_FACTIONINFO_OPEN, nullptr, true},
    {"FactionTaskLookBtn", -1, FactionTool::tipsFunctionNotYetOpen, false},
    {"FactionUpgradeLookBtn", -1, askUpgradeInfo, true},
    {"FactionDonateLookBtn", Events::CE_UI_FACTIONDONATELIST_OPEN, nullptr, true},
    {"FactionAddMemberBtn", Events::CE_UI_FACTIONSEARCHPLAYER_OPEN, nullptr, true},
    {"FactionCityMasterBtn", kFactionWarOpen, nullptr, true},
    {"FactionMijingSetBtn", kMijingSetTimeOpen, nullptr, true},
    {"FactionFlagLookBtn", -1, FactionPacket::requestFactionFlagUI, true},
    {"FactionWorshipBtn", -1, askGuardianAnimal, true},
};

using faction_ui::logPress;

} // namespace

UIFactionLogic* UIFactionLogic::create() {
    auto* logic = new UIFactionLogic();
    logic->init();
    return logic;
}

// The window keeps a pointer back to this logic; detaching it stops a later press or the window's
// destructor from reaching a destroyed object.
UIFactionLogic::~UIFactionLogic() {
    if (m_pUIFaction)
        m_pUIFaction->detachLogic();
}

bool UIFactionLogic::init() {
    registerEvent();
    return true;
}

void UIFactionLogic::registerEvent() {
    // Every id listed here needs its own case in onEvent, or it falls to the default branch and
    // only writes a check line.
    for (const Events::CallbackEventID id :
         {Events::CE_UI_FACTION_OPEN, Events::CE_UI_FACTION_CLOSE, Events::CE_UI_FACTION_SETCONTENT,
          Events::CE_UI_FACTION_GETFACTIONDATA})
        Events::EventInterface::PushCallbackEvent(id, this, handler());
}

// The inner result is not used: the listener gets 1 back even when a branch stops early for lack
// of a parameter.
int UIFactionLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case Events::CE_UI_FACTION_OPEN:
            if (!param) {
                engine::checkLine(kSource, "onEvent", __LINE__);
                break;
            }
            showUI(param->nParam1[0]);
            break;
        case Events::CE_UI_FACTION_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_FACTION_SETCONTENT: {
            // A null record is no record: the kept profile stays.
            auto* data = param ? static_cast<FactionData*>(param->pParam[0]) : nullptr;
            if (!data)
                break;
            // The copy comes first because updateButtonState and later profile queries read
            // m_factionData, not the sender's record. It is stored even when no window is bound;
            // setContent then only writes its check line.
            m_factionData = *data;
            setContent(&m_factionData);
            updateButtonState();
            break;
        }
        case Events::CE_UI_FACTION_GETFACTIONDATA:
            // The answer is written into the caller's own block, so without one there is nowhere
            // to put it. The caller gets a pointer to the live member and will see later profiles
            // through it.
            if (!param) {
                engine::checkLine(kSource, "onEvent", __LINE__);
                break;
            }
            // The kept copy, which lives as long as this logic.
            param->pParam[0] = &m_factionData;
            break;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        return true;
    });
    return 1;
}

void UIFactionLogic::setUI(UIFaction* window) {
    m_pUIFaction = window;
}

void UIFactionLogic::forgetUI(UIFaction* window) {
    // Compares first, so that an old window destroyed after a new one was bound does not clear the
    // new one.
    if (m_pUIFaction == window)
        m_pUIFaction = nullptr;
}

bool UIFactionLogic::isVisible() const {
    return m_pUIFaction && m_pUIFaction->isVisible();
}

void UIFactionLogic::showUI(int factionId) {
    if (!m_pUIFaction) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    // The visibility test below must follow this call, since it reads the state after the toggle:
    // opening an already visible window hides it and requests nothing.
    m_pUIFaction->changeVisibleState();
    if (!m_pUIFaction->isVisible() || factionId == -1)
        return;
    // For a player in guild 12, opening 12 asks for the profile and member page 1, while opening
    // 30 asks for the profile only. The labels are not filled here; that waits for the content
    // event.
    FactionPacket::requestFactionInfo(factionId);
    if (factionId == FactionTool::getPlayerFactionID())
        FactionPacket::requestFactionPlayerList(factionId, 1);
}

void UIFactionLogic::hideUI() {
    // Drops an edited but unsent notice, so it cannot carry over into the next opening.
    // m_factionData is left alone.
    resetAttr();
    faction_ui::closeRegistryWindow(m_pUIFaction);
}

void UIFactionLogic::setContent(FactionData* data) {
    if (!data || !m_pUIFaction) {
        engine::checkLine(kSource, "setContent", __LINE__);
        return;
    }
    UIFaction& view = *m_pUIFaction;
    const FactionDB& db = data->m_factionDB;
    UIFaction::setText(view.getFactionName(), db.m_strFactionName);
    UIFaction::setText(view.getFactionLevel(), std::to_string(db.m_nFactionLv));
    UIFaction::setText(view.getFactionMasterName(), data->m_strMasterName);
    // Shown as count and limit, for example "35/50".
    UIFaction::setText(view.getFactionMemberNum(), std::to_string(data->m_nPlayerCount) + "/" +
                                                       std::to_string(data->GetPlayerCountLimit()));
    UIFaction::setText(view.getFactionCopper(), number("%.0f", db.m_dGameMoney));
    UIFaction::setText(view.getFactionBoom(), number("%.0f", db.m_dProsperous));
    UIFaction::setText(view.getFactionAttack(), std::to_string(db.m_nAttack));
    UIFaction::setText(view.getFactionDefence(), std::to_string(db.m_nDefence));
    UIFaction::setText(view.getFactionHp(), std::to_string(db.m_nHP));
    view.setNotice(db.m_strNotice);
    UIFaction::setText(view.getFactionItem2Num(), std::to_string(data->m_nJuyuanLingNum));
    // Until editBoxReturn replaces it, this is the text a notice change would send.
    m_strNotice = db.m_strNotice;
}

void UIFactionLogic::updateButtonState() {
    if (!m_pUIFaction)
        return;
    // Relies on m_factionData already holding the shown guild. The post passed on is the player's
    // own even when another guild is shown, so the window needs the flag to tell the cases apart.
    const bool own = FactionTool::getPlayerFactionID() == m_factionData.m_factionDB.m_nFactionID;
    m_pUIFaction->setButtonState(own, FactionTool::getPlayerFactionPost());
}

void UIFactionLogic::editBoxReturn(const std::string& text) {
    m_strNotice = text;
}

// Looks the name up in kButtonRows and stops at the first match. An unknown name writes a check
// line and leaves the window open.
void UIFactionLogic::press(const char* node) {
    reportingCall(kSource, __LINE__, "press", false, [&] {
        logPress(node);
        for (const ButtonRow& row : kButtonRows) {
            if (std::strcmp(row.node, node) != 0)
                continue;
            if (row.event != -1)
                raise(row.event);
            if (row.step)
                row.step();
            // Closing comes last, after the event and the step, so openGuildLists and the others
            // run before hideUI resets anything.
            if (row.hide)
                hideUI();
            return true;
        }
        engine::checkLine(kSource, "press", __LINE__);
        return false;
    });
}

void UIFactionLogic::onClickButtonCallBack_FactionCloseBtn(engine::Ref*, engine::ControlEvent) {
    logPress("FactionCloseBtn");
    hideUI();
}

void UIFactionLogic::onClickButtonCallBack_FactionQuitBtn(engine::Ref*, engine::ControlEvent) {
    logPress("FactionQuitBtn");
    // Nothing is sent yet: the request goes out from onQuitConfirmed, which the confirm box is
    // given as its callback. Dismissing the guild works the same way.
    UITips2::createAndShowInGameScene(Language::GetText(kQuitText), this,
                                      tipsSelector(&UIFactionLogic::onQuitConfirmed), nullptr);
}

void UIFactionLogic::onClickButtonCallBack_FactionDismissBtn(engine::Ref*, engine::ControlEvent) {
    logPress("FactionDismissBtn");
    UITips2::createAndShowInGameScene(Language::GetText(kDismissText), this,
                                      tipsSelector(&UIFactionLogic::onDismissConfirmed), nullptr);
}

void UIFactionLogic::onQuitConfirmed(engine::Ref*) {
    FactionPacket::requestFactionQuit();
}

void UIFactionLogic::onDismissConfirmed(engine::Ref*) {
    FactionPacket::requestFactionDismiss();
}

void UIFactionLogic::onClickButtonCallBack_FactionChangeNoticeBtn(engine::Ref*, engine::ControlEvent) {
    logPress("FactionChangeNoticeBtn");
    // What is in the box now, also when typed without a return.
    if (m_pUIFaction)
        m_pUIFaction->applyNoticeReturn();
    // Must come after applyNoticeReturn, because m_strNotice is read here and would otherwise hold
    // the text from before the last edit.
    FactionPacket::requestFactionChangeNotice(m_strNotice.c_str());
}

// The same token forms the method name and, through #Name, the string that press looks up, so the
// two cannot drift apart.
#define FACTION_TABLE_BUTTON(Name)                                                                           \
    void UIFactionLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                  \
        press(#Name);                                                                                        \
    }

// Each name here has a row in kButtonRows. A new table button needs a row, a line here and a
// declaration in the class.
FACTION_TABLE_BUTTON(FactionMemberListLookBtn)
FACTION_TABLE_BUTTON(FactionListLookBtn)
FACTION_TABLE_BUTTON(FactionInfoLookBtn)
FACTION_TABLE_BUTTON(FactionTaskLookBtn)
FACTION_TABLE_BUTTON(FactionUpgradeLookBtn)
FACTION_TABLE_BUTTON(FactionDonateLookBtn)
FACTION_TABLE_BUTTON(FactionAddMemberBtn)
FACTION_TABLE_BUTTON(FactionCityMasterBtn)
FACTION_TABLE_BUTTON(FactionMijingSetBtn)
FACTION_TABLE_BUTTON(FactionFlagLookBtn)
FACTION_TABLE_BUTTON(FactionWorshipBtn)

#undef FACTION_TABLE_BUTTON
