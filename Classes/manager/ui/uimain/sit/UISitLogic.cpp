/*
 * Drives the meditation panel and the partner chooser from events, presses and a one-second timer.
 * onEvent shows, hides or opens; refresh copies the player's own record to the panel, and fillPage
 * copies one page of the DataManager's list to the chooser. No entry is kept between calls: page
 * and row are remembered, and the entry is looked up again at each press. The panel holds this
 * logic and the logic holds the chooser, so the pointers back are plain ones, cleared when their
 * target is destroyed.
 */
#include "manager/ui/uimain/sit/UISitLogic.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "Packets/Handler/sit/GCSitHandler_50588.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "Packets/sit/CGSit.h"
#include "Packets/sit/CGSitList.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/other/OtherSitData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/sit/UISitLogic";
constexpr int kShowEvent = 366;
constexpr int kHideEvent = 367;
constexpr int kListEvent = 368;
// The two values of m_nSitMode that have a group on the panel; with any other value showPanel
// hides both groups.
constexpr int kAlone = 1;
constexpr int kPaired = 2;
constexpr int kPartnerText = 100109;
constexpr int kEndSitText = 100110;
constexpr int kHeadIconBase = 5128;
constexpr float kRefreshSeconds = 1.0f;

NetPlayerData* ownRecord() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

// Gives null when there is no list, when the index is outside it, or when the object there is not
// an OtherSitData, so callers need only one check.
OtherSitData* entryAt(int index) {
    engine::Array* list = DataManager::getInstance()->getSitDatas();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count())
        return nullptr;
    return dynamic_cast<OtherSitData*>(list->objectAtIndex(index));
}

} // namespace

UISitLogic* UISitLogic::create(UIRealmTips01* panel) {
    return engine::createRef<UISitLogic>(panel);
}

UISitLogic::~UISitLogic() {
    // Other references may keep the chooser alive after this, and its row buttons would then call
    // a destroyed logic.
    if (m_pChooser)
        m_pChooser->setUISitLogic(nullptr);
}

// Succeeds even when no chooser can be made. The events are registered first, so the panel still
// shows and hides; m_bRows stays false, and openChooser and fillPage then do nothing.
bool UISitLogic::init(UIRealmTips01* panel) {
    m_pPanel = panel;
    for (int event : {kShowEvent, kHideEvent, kListEvent})
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&UISitLogic::onEvent));
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* controller = hud ? hud->getUIMainLogic() : nullptr;
    UIBaseLayer* made = controller ? controller->createUIRealmSearchPlayer() : nullptr;
    auto* chooser = dynamic_cast<UIRealmSearchPlayer*>(made);
    if (!chooser) {
        engine::log("UIRealmSearchPlayer == null !~_~! ");
        return true;
    }
    m_pChooser = chooser;
    UIManager::getInstance()->addUI(hud, chooser);
    chooser->setUISitLogic(this);
    chooser->centerToParentWindow();
    chooser->setIsClickAndVisible(false, true);
    // The row widgets are fetched once and held here, so later page fills need not ask the chooser
    // again.
    for (int row = 0; row < kRows; ++row) {
        m_arrRowButtons[row] = chooser->getRowButton(row);
        m_arrRowNames[row] = chooser->getRowName(row);
        m_arrRowIcons[row] = chooser->getRowIcon(row);
        m_arrRowLevels[row] = chooser->getRowLevel(row);
    }
    m_bRows = true;
    return true;
}

void UISitLogic::forgetPanel(UIRealmTips01* panel) {
    // Only the panel this logic belongs to may clear the pointer; a call from another one is
    // ignored.
    if (m_pPanel == panel)
        m_pPanel = nullptr;
}

int UISitLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case kShowEvent:
            showPanel();
            break;
        case kHideEvent:
            hidePanel();
            break;
        case kListEvent:
            openChooser();
            break;
        default:
            break;
        }
    } catch (...) {
        // An exception from any of the three actions ends here as an assert report, and the event
        // still returns 1 to its sender.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UISitLogic::showPanel() {
    if (!m_pPanel)
        return;
    const NetPlayerData* own = ownRecord();
    // Without an own record the mode counts as 0, which hides both groups. The texts are refreshed
    // before the panel becomes visible, so old figures do not appear first.
    const int kind = own ? own->m_nSitMode : 0;
    uiset::shown(m_pPanel->getAloneGroup(), kind == kAlone);
    uiset::shown(m_pPanel->getPairedGroup(), kind == kPaired);
    refresh();
    m_pPanel->setVisible(true);
}

void UISitLogic::hidePanel() {
    if (!m_pPanel)
        return;
    // Stopping the actions ends the refresh chain, which would otherwise go on every second behind
    // the hidden panel.
    m_pPanel->stopAllActions();
    m_pPanel->setVisible(false);
}

std::string UISitLogic::formatDuration(int64_t seconds) {
    // A start time ahead of the local clock gives a negative span, shown as 00:00:00. Otherwise
    // 3725 gives 01:02:05 and 90061 gives 25:01:01, as hours are not cut at a day.
    if (seconds < 0)
        seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02d:%02d", seconds / 3600,
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

void UISitLogic::refresh() {
    if (!m_pPanel)
        return;
    const NetPlayerData* own = ownRecord();
    if (own) {
        const std::string first = std::to_string(own->m_nSitProfit1);
        const std::string second = std::to_string(own->m_nSitProfit2);
        // Labels 1 to 3 and 4 to 6 get the same three values whatever the mode, so switching
        // groups needs no other fill.
        uiset::text(m_pPanel->getNumber(1), first);
        uiset::text(m_pPanel->getNumber(4), first);
        uiset::text(m_pPanel->getNumber(2), second);
        uiset::text(m_pPanel->getNumber(5), second);
        // In 64 bits: a clock far from the start neither wraps nor overflows.
        const std::string time =
            formatDuration(engine::timeOfDay().seconds - static_cast<int64_t>(own->m_nSitStartTime));
        uiset::text(m_pPanel->getNumber(3), time);
        uiset::text(m_pPanel->getNumber(6), time);
        uiset::text(m_pPanel->getPartnerLabel(),
                    Language::GetText(kPartnerText, "%s", own->m_strSitPartnerName));
    }
    // Any waiting refresh is dropped before the next is queued. Without this, each extra call,
    // such as a second show event, would start another timer chain beside the first.
    m_pPanel->stopAllActions();
    // The panel holds this logic, and its actions go with it.
    m_pPanel->runAction(engine::Sequence::create(engine::DelayTime::create(kRefreshSeconds),
                                                 engine::CallFunc::create([this] { refresh(); })));
}

int UISitLogic::entryCount() const {
    engine::Array* list = DataManager::getInstance()->getSitDatas();
    return list ? static_cast<int>(list->count()) : 0;
}

void UISitLogic::openChooser() {
    if (!m_pChooser || !m_bRows)
        return;
    m_nPage = 0;
    m_nSelectedRow = 0;
    fillPage(0);
    m_pChooser->setIsClickAndVisible(true, true);
}

void UISitLogic::fillPage(int page) {
    if (!m_pChooser || !m_bRows)
        return;
    const int n = entryCount();
    uiset::shown(m_pChooser->getTip(), false);
    // With 8 entries page 1 has 8 - 6 = 2 left and the buttons are enabled; with 6 entries it has
    // none and they are disabled.
    const bool any = n - kRows * page > 0;
    uiset::enabled(m_pChooser->getViewButton(), any);
    uiset::enabled(m_pChooser->getInviteButton(), any);
    int i = kRows * page;
    for (int row = 0; row < kRows; ++row) {
        CCSpriteButton* button = m_arrRowButtons[row].get();
        engine::Node* rowNode = button ? button->getParent() : nullptr;
        // The index moves on only past a filled row, so a visible row always shows entry page x 6
        // + row, the rule selectedEntry relies on. Row 2 of page 1 shows entry 8.
        OtherSitData* entry = i < n ? entryAt(i) : nullptr;
        if (!entry) {
            uiset::shown(rowNode, false);
            continue;
        }
        uiset::shown(rowNode, true);
        uiset::text(m_arrRowNames[row].get(), entry->m_strName);
        uiset::text(m_arrRowLevels[row].get(), std::to_string(entry->m_nShowValue));
        // The division drops the last digit: a head value of 23 gives icon 5128 + 2 = 5130.
        if (engine::Sprite* icon = m_arrRowIcons[row].get())
            Utils::setTexture2DByIconID(icon, kHeadIconBase + entry->m_nHeadValue / 10);
        ++i;
    }
    // Each fill selects the top row again, so a selection never carries over from the page before.
    selectRow(0);
}

void UISitLogic::selectRow(int row) {
    // All buttons are enabled first, to release the row chosen before. A row outside 0 to 5 then
    // leaves none marked and the remembered row unchanged.
    for (auto& button : m_arrRowButtons)
        uiset::enabled(button.get(), true);
    if (row < 0 || row >= kRows)
        return;
    m_nSelectedRow = row;
    // The disabled button marks the choice.
    uiset::enabled(m_arrRowButtons[row].get(), false);
}

void UISitLogic::onClickButtonCallBack_UIRTBtn01(engine::Ref*, engine::ControlEvent) {
    confirmSit();
}

void UISitLogic::onClickButtonCallBack_UIRTBtn02(engine::Ref*, engine::ControlEvent) {
    confirmSit();
}

void UISitLogic::confirmSit() {
    // Both end buttons come here, and nothing is sent until the player agrees in the box.
    UITips2::createAndShowInGameScene(Language::GetText(kEndSitText), this,
                                      tipsSelector(&UISitLogic::onConfirmSit), nullptr);
}

void UISitLogic::onConfirmSit(engine::Ref*) {
    Packets::CGSit request;
    // The handler is told before the packet goes out, so it is already prepared when the answer
    // arrives.
    Packets::GCSitHandler_50588::expectAnswer();
    SocketOutputStream::SendPacket(&request);
}

void UISitLogic::onClickButtonCallBack_UIRTBtn03(engine::Ref*, engine::ControlEvent) {
    Packets::CGSitList request;
    // Asks for the first page of the list with an empty filter. The chooser is not opened here;
    // that waits for event 368.
    request.m_nKind = 1;
    request.m_nPage = 1;
    request.m_strFilter.clear();
    SocketOutputStream::SendPacket(&request);
}

void UISitLogic::onClickButtonCallBack_UIRSPBtn01(engine::Ref*, engine::ControlEvent) {
    // The list may have shrunk since the page was filled, so the index is checked against the
    // present count.
    const OtherSitData* entry = selectedEntry() < entryCount() ? entryAt(selectedEntry()) : nullptr;
    if (!entry)
        return;
    // The absolute value in 64 bits; the one id without a 32-bit one asks for nobody.
    const int64_t id = std::llabs(static_cast<int64_t>(entry->m_nRoleID));
    if (id > INT32_MAX)
        return;
    Packets::CGPlayerAttributeInfo request;
    request.m_nRoleID = static_cast<int32_t>(id);
    SocketOutputStream::SendPacket(&request);
}

void UISitLogic::onClickButtonCallBack_UIRSPBtn02(engine::Ref*, engine::ControlEvent) {
    const OtherSitData* entry = selectedEntry() < entryCount() ? entryAt(selectedEntry()) : nullptr;
    GameScene* scene = GameScene::getRunningGameScene();
    if (!entry || !scene)
        return;
    // The id is passed with its sign here, while the view request above sends the absolute value.
    scene->doubleSit(entry->m_nRoleID);
    if (m_pChooser)
        m_pChooser->setIsClickAndVisible(false, true);
}

void UISitLogic::onClickButtonCallBack_UIRSPCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pChooser)
        m_pChooser->setIsClickAndVisible(false, true);
}

// Paging keeps the page x 6 + row rule: left goes back down to page 0, right
// goes on while the next page has entries.
void UISitLogic::onClickButtonCallBack_UIRSPLeftarrow(engine::Ref*, engine::ControlEvent) {
    // On page 0 the page is only filled again, which also selects the top row.
    if (m_nPage > 0)
        --m_nPage;
    fillPage(m_nPage);
}

void UISitLogic::onClickButtonCallBack_UIRSPRightarrow(engine::Ref*, engine::ControlEvent) {
    // With 12 entries page 0 may go on, as 12 > 6, but page 1 may not, as 12 is not above 12.
    if (entryCount() > (m_nPage + 1) * kRows)
        ++m_nPage;
    fillPage(m_nPage);
}
