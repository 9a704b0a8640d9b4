// The artifact window's logic: making and dropping the window, the upgrade
// page and its automatic upgrading with purchases and the countdown.
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

#include <algorithm>
#include <cstdio>

#include "Packets/Cimelia/CGCimeliaUpgradeInfoReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeReq.h"
#include "Packets/Cimelia/GCCimeliaUpgradeInfoResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeResp.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "common/Animation/AnimationInterface.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"
#include "manager/ui/uimain/Artifact/UIArtifactViewHelpers.h"
#include "manager/ui/uimain/Tips/UITips1.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Artifact/UIArtifactLogic";
// The tag of the delayed upgrade steps run on the window.
constexpr int kStepActionTag = 0xA871;

// The number words of grades 1 to 10; 11 to 15 are the word of 10 and of 1 to 5.
constexpr int kNumberWords[] = {2049, 2080, 2050, 2319, 2081, 4803, 4804, 4805, 4806, 6925};
constexpr int kTen = 10;

// Which value of the grade answer's records goes to which label: record A
// then record B, values 1 to 7 (the sixth is not shown).
struct GradeLabel {
    // A pointer to member, so the table can be constant and is applied to whichever window is
    // current.
    engine::RefPtr<engine::LabelTTF> UIArtifact::*label;
    // Zero-based, as is the value: record 1 is B, and value 6 is the seventh. Index 5 does not
    // occur in the table, since the sixth value is not shown.
    int record;
    int value;
};
const GradeLabel kGradeLabels[] = {
    {&UIArtifact::m_pUIAL01Label7, 0, 0},  {&UIArtifact::m_pUIAL01Label8, 0, 1},
    {&UIArtifact::m_pUIAL01Label9, 0, 2},  {&UIArtifact::m_pUIAL01Label12, 0, 3},
    {&UIArtifact::m_pUIAL01Label10, 0, 4}, {&UIArtifact::m_pUIAL01Label11, 0, 6},
    {&UIArtifact::m_pUIAL01Label1, 1, 0},  {&UIArtifact::m_pUIAL01Label4, 1, 1},
    {&UIArtifact::m_pUIAL01Label2, 1, 2},  {&UIArtifact::m_pUIAL01Label6, 1, 3},
    {&UIArtifact::m_pUIAL01Label5, 1, 4},  {&UIArtifact::m_pUIAL01Label3, 1, 6},
};

// A sub-page built from its layout with the logic as owner, stacked over
// the HUD, given the logic, centred and hidden; null when it did not load.
template <class Page> Page* loadSubPage(UIArtifactLogic* logic) {
    // A failed load and a root of another type both end as null here, and the cause is reported
    // below.
    auto* page = dynamic_cast<Page*>(CCBLoader::GetMe()->GetNode(Page::kLayoutPath, logic));
    if (!page) {
        MyAssert(kSource, __LINE__, "init", "page", "%s did not load", Page::kLayoutPath);
        return nullptr;
    }
    // The page gets its parent here, which centerToParentWindow needs below.
    UIManager::getInstance()->addUI(UIMain_0316::getInstance(), page);
    page->setUIArtifactLogic(logic);
    page->centerToParentWindow();
    page->setIsClickAndVisible(false, true);
    return page;
}

void setNumber(engine::LabelTTF* label, int value) {
    artifact_ui::setText(label, std::to_string(value));
}

} // namespace

using artifact_ui::scaleBar;
using artifact_ui::setEnabled;
using artifact_ui::setShown;

// The cast turns a node of another type into null, which init refuses. The new object starts with
// one reference: failure releases it, and success hands it to the autorelease pool, so a caller
// who wants to keep the logic must retain it.
UIArtifactLogic* UIArtifactLogic::createWithUIArtifact(engine::Node* window) {
    auto* logic = new UIArtifactLogic();
    if (!logic->init(dynamic_cast<UIArtifact*>(window))) {
        logic->release();
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// Fails only for a null window. A sub-page that does not load is reported and left null while init
// still returns true, so users of m_pUIArtifactCK and m_pUIArtifactLH must check them.
bool UIArtifactLogic::init(UIArtifact* window) {
    if (!window)
        return false;
    try {
        m_pUIArtifact = window;
        Utils::setButtonLabelChangeVertical(window->m_pUIArtifactBtn1.get());
        Utils::setButtonLabelChangeVertical(window->m_pUIArtifactBtn2.get());
        m_pUIArtifactCK = loadSubPage<UIArtifactCK>(this);
        m_pUIArtifactLH = loadSubPage<UIArtifactLH>(this);
    } catch (...) {
        MyAssert(kSource, __LINE__, "init", "FALSE", "");
    }
    return true;
}

UIArtifactLogic::~UIArtifactLogic() {
    releaseUI();
}

void UIArtifactLogic::releaseUI() {
    try {
        // Must run while m_pUIArtifact is still set, because the delayed step is an action on that
        // window and is stopped through it. The listeners and the tick also refer to this object,
        // so they go before it is destroyed.
        dropPending();
        endDownTime();
        for (UIBaseLayer* page : {static_cast<UIBaseLayer*>(m_pUIArtifactCK.get()),
                                  static_cast<UIBaseLayer*>(m_pUIArtifactLH.get())}) {
            if (!page)
                continue;
            page->setIsClickAndVisible(false, true);
            page->removeFromParent();
        }
        // Someone else may still hold a page or the window after the references here are dropped.
        // Clearing their logic pointers keeps them from reaching this object once it is gone.
        if (m_pUIArtifactCK)
            m_pUIArtifactCK->detachLogic();
        if (m_pUIArtifactLH)
            m_pUIArtifactLH->detachLogic();
        m_pUIArtifactCK.reset();
        m_pUIArtifactLH.reset();
        if (m_pUIArtifact)
            m_pUIArtifact->detachLogic();
        m_pUIArtifact.reset();
    } catch (...) {
        MyAssert(kSource, __LINE__, "releaseUI", "FALSE", "");
    }
}

engine::Node* UIArtifactLogic::getWindow() const {
    return m_pUIArtifact.get();
}

// Looked up by id on each call and not cached, so an item that has left the player's data gives
// null instead of a stale pointer.
CimeliaItem* UIArtifactLogic::shownCimelia() const {
    DataManager* data = DataManager::getInstance();
    return data ? data->getCimeliaItemByID(m_nCimeliaID) : nullptr;
}

// False for an unknown item, for a grade below 1 and at the top grade, where no further step
// exists. The upgrade paths check this before they ask the server or buy.
bool UIArtifactLogic::IsUpgradeLevel() const {
    const CimeliaItem* item = shownCimelia();
    return item && item->get_grade() >= 1 && item->get_grade() < kTopGrade;
}

int UIArtifactLogic::getHaveItemNum(int itemId) {
    return Utils::getTargetItemNum(itemId);
}

// With automatic buying on, 5 needed and 3 held, this is true and the purchase comes before the
// upgrade. With it off, the result is false however little is held.
bool UIArtifactLogic::mustBuyFirst() const {
    return m_bAutoBuy && getHaveItemNum(m_nMatItemID) < m_nMatCount;
}

void UIArtifactLogic::showLuck(int luck, int most) {
    UIArtifact* view = m_pUIArtifact.get();
    if (!view || !view->m_pUIAL01LuckNum || !view->m_pUIAL01LuckBar)
        return;
    // Two ints take at most 11 characters each and the separator 3, so 25 characters and the
    // terminator fit in 32.
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", luck, most);
    view->m_pUIAL01LuckNum->setString(text);
    scaleBar(view->m_pUIAL01LuckBar.get(), luck, most);
}

// Zero or a negative value means no wait: the tick is stopped and the label is set to zero, since
// endDownTime itself leaves the label alone.
void UIArtifactLogic::showCountdown(int seconds) {
    if (seconds >= 1) {
        beginDownTime(seconds);
        return;
    }
    endDownTime();
    if (m_pUIArtifact && m_pUIArtifact->m_pUIAL01Time)
        m_pUIArtifact->m_pUIAL01Time->setString(Utils::getTimeStr(0));
}

// Fills the upgrade page from the server's grade answer and then shows the window. The id is
// stored first because shownCimelia looks the item up by it; if the item is unknown, the rest of
// the page stays as it was.
void UIArtifactLogic::updateGradeData(Packets::GCCimeliaUpgradeInfoResp* message) {
    try {
        if (!message || !m_pUIArtifact || !DBManager::getInstance())
            return;
        UIArtifact* view = m_pUIArtifact.get();
        m_nCimeliaID = message->m_nCimeliaID;
        CimeliaItem* item = shownCimelia();
        if (!item)
            return;
        if (FightManager* fight = FightManager::getInstance())
            fight->updateFabao(item->get_avaid(), item->get_grade());
        // Material id and count must be set before updateMatCount, which reads both to draw the
        // slot and choose the buttons.
        m_nMatItemID = message->m_nItemID;
        m_nMatCount = message->m_nItemCount;
        updateMatCount();
        setNumber(view->m_pUIAL01LabelConsumeNum.get(), m_nMatCount);
        if (view->m_pUIAL01Odds)
            view->m_pUIAL01Odds->setString(Utils::getPercentageName(message->m_nSuccessRate));
        showLuck(message->m_nProgress, message->m_nProgressMax);
        showCountdown(message->m_nCoolDown);
        m_nPreviewGrade = message->m_nGrade;
        const int type = item->get_type();
        // Types 1 to 6 map to consecutive animations: type 3 plays kFirstAnimation + 2. Another
        // type leaves the avatar as it is.
        if (type >= 1 && type <= 6 && view->m_pUIArtifactLayer01InfoAvatar1)
            AnimationInterface::runBoneAnimation(view->m_pUIArtifactLayer01InfoAvatar1.get(),
                                                 kFirstAnimation + type - 1, kAnimationTag, true);
        for (const GradeLabel& row : kGradeLabels)
            setNumber((view->*row.label).get(), message->m_values[row.record].m_values[row.value]);
        setGrade(m_nPreviewGrade);
        showUpgrade();
        // Needed although updateMatCount also calls it, because that method returns early when the
        // slot is absent or the material id is not positive.
        onUpdateChackBtn();
    } catch (...) {
        MyAssert(kSource, __LINE__, "updateGradeData", "FALSE", "");
    }
}

void UIArtifactLogic::updateMatCount() {
    if (!m_pUIArtifact || !m_pUIArtifact->m_pUIAL01IconBtn02 || m_nMatItemID <= 0)
        return;
    UIItemAction* slot = m_pUIArtifact->m_pUIAL01IconBtn02.get();
    slot->setItemIconByItemID(m_nMatItemID);
    slot->setItemNum(getHaveItemNum(m_nMatItemID));
    onUpdateChackBtn();
}

// Decides between upgrading and buying. With 5 needed, 3 held and automatic buying off, the
// upgrade group gives way to the buy button; switching automatic buying on brings the group back.
// At the top grade the group stays visible with both upgrade buttons disabled, as buying would
// serve no purpose.
void UIArtifactLogic::onUpdateChackBtn() {
    UIArtifact* view = m_pUIArtifact.get();
    if (!view)
        return;
    const bool can = IsUpgradeLevel();
    setEnabled(view->m_pUIAL01InfoBtn1.get(), can);
    setEnabled(view->m_pUIAL01InfoBtn2.get(), can);
    const bool enough = getHaveItemNum(m_nMatItemID) >= m_nMatCount || m_bAutoBuy;
    const bool buyShown = can && !enough;
    setShown(view->m_pArtifactBtnNode.get(), !buyShown);
    setShown(view->m_pUIAL01BuyBtn01.get(), buyShown);
}

// Swaps the two start buttons for the stop button. Whether the start buttons can be pressed is
// decided separately in onUpdateChackBtn.
void UIArtifactLogic::setUpgradeBtn(bool idle) {
    if (!m_pUIArtifact)
        return;
    setShown(m_pUIArtifact->m_pUIAL01InfoBtn1.get(), idle);
    setShown(m_pUIArtifact->m_pUIAL01InfoBtn2.get(), idle);
    setShown(m_pUIArtifact->m_pUIAL01InfoStopBtn.get(), !idle);
}

void UIArtifactLogic::sendUpgrade() {
    Packets::CGCimeliaUpgradeReq packet;
    packet.m_nCimeliaID = m_nCimeliaID;
    SocketOutputStream::SendPacket(&packet);
}

void UIArtifactLogic::requestStep() {
    // The server refuses a step while the countdown runs: automatic
    // upgrading waits for its end instead of asking again and again.
    if (m_bAutoUpgrade && m_nDownTime > 0) {
        // Remembers a single step: repeated calls during one countdown set the same flag, and
        // downTime sends one request when it ends. A manual upgrade does not come this way and is
        // sent at once.
        m_bStepAfterCountdown = true;
        return;
    }
    sendUpgrade();
}

// Runs the step after kStepDelay as an action on the window. The tag lets dropPending cancel it,
// so a step does not fire after the player has stopped or closed the window.
void UIArtifactLogic::scheduleStep(void (UIArtifactLogic::*step)()) {
    if (!m_pUIArtifact)
        return;
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(kStepDelay), engine::CallFunc::create(this, step));
    action->setTag(kStepActionTag);
    m_pUIArtifact->runAction(action);
}

// One round of automatic upgrading, run after an upgrade answer that did not finish the grade.
// State may have changed during the delay, so the flag and the grade are checked again. A round
// that has to buy ends here, and onItemChange carries on when the material arrives.
void UIArtifactLogic::autoStep() {
    if (!m_bAutoUpgrade)
        return;
    if (!IsUpgradeLevel()) {
        stopAutoUpgrade();
        return;
    }
    if (mustBuyFirst())
        sendBuyMaterial();
    else
        requestStep();
}

void UIArtifactLogic::sendBuyMaterial() {
    // Only the shortfall is bought: 10 needed and 3 held gives 7. Nothing is sent when enough is
    // held.
    const int missing = m_nMatCount - getHaveItemNum(m_nMatItemID);
    if (missing < 1)
        return;
    // The material's own shop entry; entry 21 only for a material the shop
    // table does not list, so that a purchase can fill the need.
    int shop = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryShop(m_nMatItemID, shop);
    Packets::CGShopItemBuy packet;
    packet.m_nShopID = shop > 0 ? shop : kDefaultShopEntry;
    packet.m_nCount = static_cast<int16_t>(missing);
    // Both listeners are registered before the packet leaves, so neither the reply nor the item
    // change can be missed. The reply reports a refusal, while the item change is what moves the
    // upgrade on.
    traceBuyReply(true);
    onTraceItemChange(true);
    SocketOutputStream::SendPacket(&packet);
}

// m_bTracing mirrors the registration, so repeated calls with the same value neither add a second
// listener nor remove one that is absent. Removal has to name the same event, object and handler
// as registration.
void UIArtifactLogic::onTraceItemChange(bool trace) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIArtifactLogic::onItemChange);
    if (trace && !m_bTracing)
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler);
    else if (!trace && m_bTracing)
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                                             handler);
    m_bTracing = trace;
}

void UIArtifactLogic::traceBuyReply(bool trace) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIArtifactLogic::onBuyReply);
    if (trace && !m_bBuyTracing)
        Events::EventInterface::PushCallbackEvent_Packet(Packets::GCShopItemBuy::PACKET_ID, this, handler);
    else if (!trace && m_bBuyTracing)
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCShopItemBuy::PACKET_ID, this,
                                                                    handler);
    m_bBuyTracing = trace;
}

// Reacts to the arrival of material. After a purchase made through the buy button it refreshes the
// count and stops there; after one made by sendBuyMaterial it also schedules the upgrade that was
// waiting for the material. Returning 1 keeps listening, while the paths that return 0 clear
// m_bTracing to match the ended registration.
int UIArtifactLogic::onItemChange(Events::EventInfo& info) {
    try {
        // Only the material's own change counts; other items leave the
        // listener waiting.
        if (!info.executeParam || info.executeParam->nParam1[0] != m_nMatItemID)
            return 1;
        m_bTracing = false;
        if (m_bBuyAwaited) {
            m_bBuyAwaited = false;
            updateMatCount();
            return 0;
        }
        updateMatCount();
        // Goes through requestStep so that an automatic run still respects a countdown; for a
        // single manual upgrade it sends straight away.
        scheduleStep(&UIArtifactLogic::requestStep);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onItemChange", "FALSE", "");
        m_bTracing = false;
    }
    return 0;
}

int UIArtifactLogic::onBuyReply(Events::EventInfo& info) {
    // Cleared first, so that stopAutoUpgrade, which reaches traceBuyReply(false), does not remove
    // this listener from within its own call. A successful purchase needs no action here, because
    // onItemChange continues the chain.
    m_bBuyTracing = false;
    try {
        auto* bought = info.executeParam ? dynamic_cast<Packets::GCShopItemBuy*>(
                                               static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                         : nullptr;
        // A purchase refused ends the chain: nothing more is bought or asked.
        if (!bought || bought->m_nResult != Packets::GCShopItemBuy::RESULT_BOUGHT)
            stopAutoUpgrade();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onBuyReply", "FALSE", "");
    }
    return 0;
}

// Cancels whatever could still trigger a step or a purchase follow-up: both listeners, the two
// waiting flags and the delayed action. The visible countdown keeps running, since it shows the
// server's wait and, with the flag cleared, sends nothing at its end.
void UIArtifactLogic::dropPending() {
    onTraceItemChange(false);
    traceBuyReply(false);
    m_bBuyAwaited = false;
    m_bStepAfterCountdown = false;
    if (m_pUIArtifact)
        m_pUIArtifact->stopActionByTag(kStepActionTag);
}

void UIArtifactLogic::stopAutoUpgrade() {
    // The flag falls before the rest so that the remaining calls already see the run as ended. A
    // request already sent cannot be recalled; its answer then takes the manual branch of
    // freedUpgrade.
    m_bAutoUpgrade = false;
    dropPending();
    setUpgradeBtn(true);
    updateMatCount();
}

// Handles the answer to one upgrade request. A finished grade ends the automatic run and asks for
// fresh grade data; otherwise luck and countdown are updated and an automatic run schedules its
// next round.
void UIArtifactLogic::freedUpgrade(Packets::GCCimeliaUpgradeResp* message) {
    try {
        if (!message)
            return;
        if (message->m_nDone != 0) {
            m_bAutoUpgrade = false;
            m_bStepAfterCountdown = false;
            endDownTime();
            // The start buttons are not restored here: updateGradeData does that through
            // showUpgrade when the new data comes in.
            Packets::CGCimeliaUpgradeInfoReq packet;
            packet.m_nCimeliaID = m_nCimeliaID;
            SocketOutputStream::SendPacket(&packet);
            updateMatCount();
            return;
        }
        showLuck(message->m_nProgress, message->m_nProgressMax);
        // Set before the next round is scheduled, because requestStep reads m_nDownTime. With a
        // wait of 5 seconds still running after the step delay, the round sets
        // m_bStepAfterCountdown, and downTime sends the request.
        showCountdown(message->m_nCoolDown);
        if (m_bAutoUpgrade) {
            scheduleStep(&UIArtifactLogic::autoStep);
        } else {
            onTraceItemChange(false);
            setUpgradeBtn(true);
        }
        updateMatCount();
    } catch (...) {
        MyAssert(kSource, __LINE__, "freedUpgrade", "FALSE", "");
    }
}

void UIArtifactLogic::beginDownTime(int seconds) {
    m_nDownTime = seconds;
    if (m_pUIArtifact && m_pUIArtifact->m_pUIAL01Time)
        m_pUIArtifact->m_pUIAL01Time->setString(Utils::getTimeStr(m_nDownTime));
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Removing the former tick first keeps a restarted countdown at one tick a second.
    scheduler->unscheduleSelector(engine::scheduleSelector(&UIArtifactLogic::downTime), this);
    scheduler->scheduleSelector(engine::scheduleSelector(&UIArtifactLogic::downTime), this, 1.0f, false);
}

void UIArtifactLogic::endDownTime() {
    m_nDownTime = 0;
    if (engine::Director* director = engine::Director::getInstance())
        director->getScheduler()->unscheduleSelector(engine::scheduleSelector(&UIArtifactLogic::downTime),
                                                     this);
}

// Starting from 3, the ticks show 2, 1 and 0, and the third one stops the timer. The label is
// clamped at 0.
void UIArtifactLogic::downTime(float /*dt*/) {
    try {
        --m_nDownTime;
        if (m_pUIArtifact && m_pUIArtifact->m_pUIAL01Time)
            m_pUIArtifact->m_pUIAL01Time->setString(Utils::getTimeStr(m_nDownTime < 0 ? 0 : m_nDownTime));
        if (m_nDownTime >= 1)
            return;
        endDownTime();
        if (m_bStepAfterCountdown) {
            // Cleared before sending, so one remembered step gives one request. m_bAutoUpgrade is
            // checked again in case the run has ended meanwhile.
            m_bStepAfterCountdown = false;
            if (m_bAutoUpgrade)
                sendUpgrade();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "downTime", "FALSE", "");
    }
}

// Grades up to 10 take one word, later ones the word of ten plus a unit. Grade 12 joins entry 9
// (6925) and entry 12 - 10 - 1 = 1 (2080), followed by the kGradeText suffix. A grade out of range
// gives an empty string.
std::string UIArtifactLogic::getGradeName(int grade) {
    if (grade < 1 || grade > kTopGrade)
        return std::string();
    const std::string word = grade <= kTen ? Language::GetText(kNumberWords[grade - 1])
                                           : Language::GetText(kNumberWords[kTen - 1]) +
                                                 Language::GetText(kNumberWords[grade - kTen - 1]);
    return word + Language::GetText(kGradeText);
}

void UIArtifactLogic::setGrade(int grade) {
    if (grade < 1 || grade > kTopGrade || !m_pUIArtifact || !m_pUIArtifact->m_pUIAL01NameLabel)
        return;
    m_pUIArtifact->m_pUIAL01NameLabel->setString(getGradeName(grade));
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01InfoDirectBtn2(engine::Ref*, engine::ControlEvent) {
    if (!shownCimelia())
        return;
    // The preview moves apart from the item's real grade and stops at kTopGrade; only the name
    // changes, not the values beside it.
    m_nPreviewGrade = std::min(m_nPreviewGrade + 1, kTopGrade);
    setGrade(m_nPreviewGrade);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01InfoDirectBtn1(engine::Ref*, engine::ControlEvent) {
    const CimeliaItem* item = shownCimelia();
    if (!item)
        return;
    // The preview goes no lower than the grade after the current one: for an item at grade 4,
    // stepping back from 6 gives 5, and another press stays at 5.
    m_nPreviewGrade = std::max(m_nPreviewGrade - 1, item->get_grade() + 1);
    setGrade(m_nPreviewGrade);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01InfoBtn1(engine::Ref*, engine::ControlEvent) {
    try {
        if (!IsUpgradeLevel())
            return;
        // Marks this as a single upgrade, so its answer does not schedule another round. If
        // material has to be bought first, onItemChange sends the upgrade afterwards.
        m_bAutoUpgrade = false;
        if (mustBuyFirst())
            sendBuyMaterial();
        else
            sendUpgrade();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_UIAL01InfoBtn1", "FALSE", "");
    }
}

// Starts nothing itself; the run begins in onPressFreedHandler once the prompt calls it.
void UIArtifactLogic::onClickButtonCallBack_UIAL01InfoBtn2(engine::Ref*, engine::ControlEvent) {
    UITips1::createAndShowInGameScene(Language::GetText(kStartAutoText), this,
                                      tipsSelector(&UIArtifactLogic::onPressFreedHandler), nullptr, nullptr,
                                      nullptr);
}

void UIArtifactLogic::onPressFreedHandler(engine::Ref* /*object*/) {
    try {
        // Checked again because the item may have changed while the prompt was open.
        if (!IsUpgradeLevel())
            return;
        m_bAutoUpgrade = true;
        setUpgradeBtn(false);
        if (mustBuyFirst())
            sendBuyMaterial();
        else
            requestStep();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onPressFreedHandler", "FALSE", "");
    }
}

void UIArtifactLogic::askStop() {
    UITips1::createAndShowInGameScene(Language::GetText(kStopAutoText), this,
                                      tipsSelector(&UIArtifactLogic::onPressBackHandler), nullptr, nullptr,
                                      nullptr);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01InfoStopBtn(engine::Ref*, engine::ControlEvent) {
    askStop();
}

void UIArtifactLogic::onPressBackHandler(engine::Ref* /*object*/) {
    try {
        stopAutoUpgrade();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onPressBackHandler", "FALSE", "");
    }
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01BuyBtn01(engine::Ref*, engine::ControlEvent) {
    // Tells onItemChange that this purchase is the player's own, so the new material updates the
    // slot without starting an upgrade. The flag lasts until the material changes or dropPending
    // clears it.
    m_bBuyAwaited = true;
    onTraceItemChange(true);
    Packets::CGShopItemInfo packet;
    packet.m_nGoodsID = m_nMatItemID;
    packet.m_nFlag = 0;
    SocketOutputStream::SendPacket(&packet);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL01CheckBtn1(engine::Ref*, engine::ControlEvent) {
    m_bAutoBuy = !m_bAutoBuy;
    if (m_pUIArtifact && m_pUIArtifact->m_pUIAL01CheckBtn1)
        m_pUIArtifact->m_pUIAL01CheckBtn1->setHighlighted(m_bAutoBuy);
    // Automatic buying counts as having enough material, so the choice between the upgrade group
    // and the buy button must be made again.
    onUpdateChackBtn();
}

void UIArtifactLogic::showUpgrade() {
    UIArtifact* view = m_pUIArtifact.get();
    if (!view)
        return;
    setShown(view->m_pUIArtifactLayer01.get(), true);
    setShown(view->m_pUIArtifactLayer02.get(), false);
    if (view->m_pUIArtifactBtn1)
        view->m_pUIArtifactBtn1->setHighlighted(true);
    if (view->m_pUIArtifactBtn2)
        view->m_pUIArtifactBtn2->setHighlighted(false);
    // Puts the start buttons back, which freedUpgrade relies on after a finished grade.
    setUpgradeBtn(true);
    view->setIsClickAndVisible(true, true);
}

// Shows the other page without touching the upgrade state, so a running automatic upgrade
// continues behind it.
void UIArtifactLogic::showArtifact() {
    UIArtifact* view = m_pUIArtifact.get();
    if (!view)
        return;
    setShown(view->m_pUIArtifactLayer01.get(), false);
    setShown(view->m_pUIArtifactLayer02.get(), true);
    if (view->m_pUIArtifactBtn1)
        view->m_pUIArtifactBtn1->setHighlighted(false);
    if (view->m_pUIArtifactBtn2)
        view->m_pUIArtifactBtn2->setHighlighted(true);
    view->setIsClickAndVisible(true, true);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactBtn1(engine::Ref*, engine::ControlEvent) {
    showUpgrade();
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactCloseBtn(engine::Ref*, engine::ControlEvent) {
    try {
        // During an automatic run the window stays open and the player is asked to stop first;
        // closing then takes another press.
        if (m_bAutoUpgrade) {
            askStop();
            return;
        }
        if (!m_pUIArtifact)
            return;
        // Closing hides the window but keeps it and both sub-pages for the next showing; releaseUI
        // is what lets them go.
        m_pUIArtifact->setIsClickAndVisible(false, true);
        dropPending();
        if (m_pUIArtifact->m_pUIArtifactLayer01InfoAvatar1)
            AnimationInterface::stopBoneAnimation(m_pUIArtifact->m_pUIArtifactLayer01InfoAvatar1.get(),
                                                  kAnimationTag);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_UIArtifactCloseBtn", "FALSE", "");
    }
}
