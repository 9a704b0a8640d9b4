// Page 4 of the character window: the wing's stage, its advancement once or
// repeatedly with the automatic purchase of its material, and the browsing
// of the other stages.
#include <cstdio>

#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/wing/CGWingOpenUI.h"
#include "Packets/wing/CGWingUIJinJie.h"
#include "Packets/wing/CGWingUINetPage.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CheckImages.h"
#include "common/custom/ui/CustomTime.h"
#include "data/GoodsData.h"
#include "data/player/WingData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/Wing.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"

using namespace charwin;

namespace {

// Shows the wing record that arrives by event and drives advancement as a loop of request, answer
// and delayed retry. A confirm button enters startWingJinJie, which either sends the attempt or
// buys the missing material first. showUIWing takes the answer, and after a failure while
// repeating it schedules intervalAction, which enters startWingJinJie again. m_nWingRetry says
// whether a scheduled tick may act, and m_bWingRepeat whether a failure leads to another attempt.
// The player's own stage and the stage on screen are kept apart, so browsing leaves the material
// and its cost untouched. bindWing has to come first, since the display methods do nothing without
// the page.
constexpr const char* kPage4Layout = "20130603/Files/Attribute/UIPlayerAttribute08.ccbi";
constexpr float kRetryInterval = 0.5f;
constexpr int kWingStanding = 4;
constexpr int kWingFacing = 4;
constexpr int kBrowseDown = 0;
constexpr int kBrowseUp = 1;
constexpr int kAdvanced = 1;
constexpr int kFailed = 0;
// Values of m_nWingRetry: a purchase was sent and the attempt is still owed, or an attempt failed
// and is to be repeated. With 0, a tick does nothing.
constexpr int kRetryBought = 1;
constexpr int kRetryFailed = 2;
// The record's values as the six labels show them.
constexpr int kLabelValues[UIPlayerAttribute08::kValues] = {1, 2, 5, 4, 3, 6};

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The scheduler finds an entry by selector and target together, so scheduling and unscheduling
// both take the selector from here.
engine::SelSchedule retry() {
    return static_cast<engine::SelSchedule>(&UIPlayerAttributeLogic::intervalAction);
}

void setEnabled(CCSpriteButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

} // namespace

// Loads the page once and leaves it hidden; a further call returns at once. The countdown and the
// wing figure stay null if the layout lacks their placeholders, and without the figure showUIWing
// and nextUIWingPage show nothing.
void UIPlayerAttributeLogic::bindWing(UIPlayerAttribute* view) {
    if (m_pUIPlayerAttribute08)
        return;
    m_pUIPlayerAttribute08 =
        dynamic_cast<UIPlayerAttribute08*>(CCBLoader::GetMe()->GetNode(kPage4Layout, view));
    if (!m_pUIPlayerAttribute08)
        return;
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    view->addChild(page);
    page->setUIPlayerAttributeLogic(this);
    page->setVisible(false);
    // The countdown takes the luck-time label's place and looks.
    if (engine::LabelTTF* label = page->m_pXingHunShenYiLuckTime.get()) {
        m_pWingLuckTime =
            CustomTime::create(0, label->getFontName(), label->getFontSize(), TimeUIType_Default);
        // The label is hidden only once the countdown can take its place under the same parent;
        // otherwise it stays visible.
        if (m_pWingLuckTime && label->getParent()) {
            m_pWingLuckTime->setPosition(label->getPosition());
            m_pWingLuckTime->setAnchorPoint(label->getAnchorPoint());
            m_pWingLuckTime->setColor(label->getColor());
            label->getParent()->addChild(m_pWingLuckTime, label->getZOrder());
            label->setVisible(false);
        }
    }
    if (engine::Sprite* holder = page->m_pXingHunShenYiAvatar.get()) {
        m_pWing = Wing::createWing();
        if (m_pWing)
            holder->addChild(m_pWing);
    }
}

void UIPlayerAttributeLogic::showWing() {
    if (!m_pUIPlayerAttribute08)
        return;
    m_pUIPlayerAttribute08->setVisible(true);
    openUIWing();
}

// The tick is cancelled before the page is checked, so this happens even when no page was loaded.
// With m_bWingRepeat off, a failure answer that arrives later schedules nothing.
void UIPlayerAttributeLogic::hideWing() {
    // Leaving the page ends repeating; no retry is left to fire.
    scheduler()->unscheduleSelector(retry(), this);
    m_nWingRetry = 0;
    if (!m_pUIPlayerAttribute08)
        return;
    m_bWingRepeat = false;
    refreshWingButtion();
    m_pUIPlayerAttribute08->setVisible(false);
}

void UIPlayerAttributeLogic::drawWingCheckBox() {
    if (m_pUIPlayerAttribute08)
        setCheckImages(m_pUIPlayerAttribute08->m_pXingHunShenYiCheckBtn2.get(), m_bWingAutoBuy);
}

// Asks for the wing record and puts the buttons in a neutral state until showUIWing sets them from
// real numbers. Without a current player no request goes out, but the buttons are still reset.
void UIPlayerAttributeLogic::openUIWing() {
    if (Player* own = FightManager::getInstance()->getCurrentPlayer()) {
        Packets::CGWingOpenUI packet;
        packet.m_nRoleID = own->getID();
        SocketOutputStream::SendPacket(&packet);
    }
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page)
        return;
    setShown(page->m_pXingHunShenYiNotAvailable1.get(), false);
    setShown(page->m_pXingHunShenYiNotAvailable2.get(), false);
    setShown(page->m_pXingHunShenYiConfirmBtn1.get(), true);
    setShown(page->m_pXingHunShenYiConfirmBtn2.get(), true);
    setShown(page->m_pXingHunShenYiStopBtn.get(), false);
    setShown(page->m_pXingHunShenYiItemBtn1.get(), false);
    drawWingCheckBox();
}

// Takes a full record of the player's own wing, both on opening and after an attempt. The stage
// and material fields are stored first because the steps below read them.
void UIPlayerAttributeLogic::showUIWing(WingData* data) {
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page || !m_pWing || !data)
        return;
    // 1. The stage and its material.
    m_nWingItemID = data->getItemID();
    m_nWingItemNeed = data->getItemCount();
    // Both stages are set, so a new record also brings the view back from a browsed stage to the
    // player's own.
    m_nWingStage = m_nWingShownStage = data->getWingID();
    // 2. The stage's values and figure.
    refrshWingShuXing(data);
    // 3 and 4. The material.
    setBigIcon(page->m_pXingHunShenYiItemIcon.get(), m_nWingItemID);
    setText(page->m_pXingHunShenYiItemNum.get(), std::to_string(getGoodNum(m_nWingItemID)));
    setText(page->m_pXingHunShenYiXHNum01.get(), std::to_string(m_nWingItemNeed));
    DBManager* db = DBManager::getInstance();
    setText(page->m_pXingHunShenYiItemNameLabel.get(), db ? db->queryGoodName(m_nWingItemID) : std::string());
    setText(page->m_pXingHunShenYiOdds.get(), Utils::getPercentageName(data->getSuccessRate()));
    // 5. The luck; a maximum of 0 or less counts as 1.
    char luck[32];
    std::snprintf(luck, sizeof luck, "%d/%d", data->getProgress(), data->getProgressMax());
    setText(page->m_pXingHunShenYiLuckNum.get(), luck);
    // Progress 30 of 120 scales the bar to 0.25. The replacement by 1 keeps a maximum of 0 from
    // causing a division by zero.
    const double most = data->getProgressMax() > 0 ? data->getProgressMax() : 1.0;
    if (engine::Sprite* bar = page->m_pXingHunShenYiLuckBar.get())
        bar->setScaleX(static_cast<float>(data->getProgress() / most));
    if (m_pWingLuckTime)
        m_pWingLuckTime->setTime(data->getCoolDown());
    // 6. Repeating goes on after a failure and ends with the advancement.
    if (m_bWingRepeat && data->getResult() == kFailed) {
        // The reason is stored along with the tick, because intervalAction ignores a tick that has
        // none.
        m_nWingRetry = kRetryFailed;
        scheduler()->scheduleSelector(retry(), this, kRetryInterval, false);
    }
    // Must come before the buttons are refreshed, or the stop button would stay in place of the
    // confirm buttons after a success.
    if (data->getResult() == kAdvanced)
        m_bWingRepeat = false;
    // 7. The buttons.
    refreshWingButtion();
    // The call before this decides which buttons are visible, this one which of them can be
    // pressed; both are needed after a change of stage.
    refreshWingYuanLi();
}

// Shows a browsed stage. Only m_nWingShownStage moves, while m_nWingStage and the material stay,
// so refreshWingYuanLi can tell the two stages apart.
void UIPlayerAttributeLogic::nextUIWingPage(WingData* data) {
    if (!m_pUIPlayerAttribute08 || !m_pWing || !data)
        return;
    m_nWingShownStage = data->getWingID();
    refrshWingShuXing(data);
    refreshWingYuanLi();
}

// Fills in values, name and figure. The values come from the record but the name and figure are
// looked up by m_nWingShownStage, so callers set that field first.
void UIPlayerAttributeLogic::refrshWingShuXing(WingData* data) {
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page || !data)
        return;
    // The table reorders the values: the third label (n = 2) shows value 5 and the fifth (n = 4)
    // shows value 3.
    for (int n = 0; n < UIPlayerAttribute08::kValues; ++n)
        setText(page->valueLabel(n), std::to_string(data->getValue(kLabelValues[n])));
    DBManager* db = DBManager::getInstance();
    std::string name;
    int figure = 0;
    if (db) {
        db->queryWingName(m_nWingShownStage, name);
        db->queryWingID(m_nWingShownStage, figure);
    }
    setText(page->m_pXingHunShenYiName.get(), name);
    // Covers a missing database as well as a lookup that leaves no positive figure, so the
    // animation below starts from at least 1.
    if (figure <= 0)
        figure = 1;
    if (!m_pWing)
        return;
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    m_pWing->initAction(Utils::getWingLevel(figure), own ? own->getJob() : 0);
    m_pWing->setAction(true, kWingStanding, kWingFacing, true);
}

// With an own stage of 3, browsing to 5 shows the two notices and disables all four buttons;
// browsing to 2 disables them without the notices. On stage 3 itself they work, except that the
// confirm buttons are off at kLastWingStage.
void UIPlayerAttributeLogic::refreshWingYuanLi() {
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page)
        return;
    const bool above = m_nWingShownStage > m_nWingStage;
    const bool current = m_nWingShownStage == m_nWingStage;
    setShown(page->m_pXingHunShenYiNotAvailable1.get(), above);
    setShown(page->m_pXingHunShenYiNotAvailable2.get(), above);
    const bool canAdvance = current && m_nWingShownStage != kLastWingStage;
    setEnabled(page->m_pXingHunShenYiConfirmBtn1.get(), canAdvance);
    setEnabled(page->m_pXingHunShenYiConfirmBtn2.get(), canAdvance);
    setEnabled(page->m_pXingHunShenYiStopBtn.get(), current);
    setEnabled(page->m_pXingHunShenYiItemBtn1.get(), current);
}

void UIPlayerAttributeLogic::refreshWingButtion() {
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page)
        return;
    drawWingCheckBox();
    bool confirm = true;
    bool stop = false;
    bool buy = false;
    // Repeating takes precedence, so the stop button stays even when material runs short.
    // Otherwise, needing 5 and holding 3 with automatic purchase off shows the buy button alone;
    // ticking the box brings the confirm buttons back.
    if (m_bWingRepeat) {
        confirm = false;
        stop = true;
    } else if (!m_bWingAutoBuy && getGoodNum(m_nWingItemID) < m_nWingItemNeed) {
        confirm = false;
        buy = true;
    }
    setShown(page->m_pXingHunShenYiConfirmBtn1.get(), confirm);
    setShown(page->m_pXingHunShenYiConfirmBtn2.get(), confirm);
    setShown(page->m_pXingHunShenYiStopBtn.get(), stop);
    setShown(page->m_pXingHunShenYiItemBtn1.get(), buy);
}

// Ends repeating when material is short and may not be bought. Clearing m_nWingRetry also disarms
// a tick that is still scheduled.
void UIPlayerAttributeLogic::refrshWingUI() {
    m_bWingRepeat = false;
    m_nWingRetry = 0;
    refreshWingButtion();
}

void UIPlayerAttributeLogic::refrshUIWingNum() {
    UIPlayerAttribute08* page = m_pUIPlayerAttribute08;
    if (!page || !page->isVisible())
        return;
    setText(page->m_pXingHunShenYiItemNum.get(), std::to_string(getGoodNum(m_nWingItemID)));
    refreshWingButtion();
    // This is what continues after a purchase, as startWingJinJie schedules nothing when it buys.
    // If no purchase or failure is pending, the tick finds m_nWingRetry at 0 and ends there.
    scheduler()->scheduleSelector(retry(), this, kRetryInterval, false);
}

// Needing 5 and holding 5 sends the attempt at once. Holding 3 buys the missing 2 if automatic
// purchase is on, and the attempt waits for the retry, where the count is checked afresh; if it is
// off, repeating ends.
void UIPlayerAttributeLogic::startWingJinJie() {
    const int held = getGoodNum(m_nWingItemID);
    if (held >= m_nWingItemNeed) {
        sendWingJinJie();
        return;
    }
    if (!m_bWingAutoBuy) {
        refrshWingUI();
        return;
    }
    sendBuy(m_nWingItemID, m_nWingItemNeed - held);
    m_nWingRetry = kRetryBought;
}

void UIPlayerAttributeLogic::sendWingJinJie() {
    Packets::CGWingUIJinJie packet;
    SocketOutputStream::SendPacket(&packet);
}

// Only asks for the shop's information on the item. The automatic purchase in startWingJinJie goes
// through sendBuy instead.
void UIPlayerAttributeLogic::sendWingBuy(int itemId) {
    Packets::CGShopItemInfo packet;
    packet.m_nGoodsID = itemId;
    packet.m_nFlag = 0;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::sendWingNextPage(int direction) {
    Packets::CGWingUINetPage packet;
    packet.m_nDirection = static_cast<int8_t>(direction);
    // The stage on screen is sent, not the player's own, so browsing continues from what is
    // visible. It changes only when an answer is shown, so two quick presses send the same stage.
    packet.m_nWingID = m_nWingShownStage;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::intervalAction(float) {
    // A scheduled selector keeps firing at its interval, so it is removed first and each
    // scheduling leads to one run.
    scheduler()->unscheduleSelector(retry(), this);
    if (m_nWingRetry != kRetryBought && m_nWingRetry != kRetryFailed)
        return;
    // Reset before the start, because startWingJinJie may set kRetryBought again and a later reset
    // would lose it.
    m_nWingRetry = 0;
    startWingJinJie();
}

// Without goods data the count is 0, which callers treat as a shortage of material.
int UIPlayerAttributeLogic::getGoodNum(int itemId) const {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods ? goods->getPackageItemNum(itemId) : 0;
}

void UIPlayerAttributeLogic::onWingShown(Events::EventInfo& info) {
    // The first event parameter must point to a WingData, as the cast does not check it. An event
    // without parameters passes null, which showUIWing ignores.
    showUIWing(info.executeParam ? static_cast<WingData*>(info.executeParam->pParam[0]) : nullptr);
}

void UIPlayerAttributeLogic::onWingBrowsed(Events::EventInfo& info) {
    nextUIWingPage(info.executeParam ? static_cast<WingData*>(info.executeParam->pParam[0]) : nullptr);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiConfirmBtn1(engine::Ref*,
                                                                            engine::ControlEvent) {
    startWingJinJie();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiConfirmBtn2(engine::Ref*,
                                                                            engine::ControlEvent) {
    // Set before the start, since startWingJinJie clears it again when material is short and
    // automatic purchase is off.
    m_bWingRepeat = true;
    startWingJinJie();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiStopBtn(engine::Ref*, engine::ControlEvent) {
    // Nothing is retried after a stop.
    m_bWingRepeat = false;
    // The tick itself may still be scheduled; with 0 here intervalAction removes it and does
    // nothing more. An attempt already sent still gets its answer shown.
    m_nWingRetry = 0;
    refreshWingButtion();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiCheckBtn2(engine::Ref*,
                                                                          engine::ControlEvent) {
    m_bWingAutoBuy = !m_bWingAutoBuy;
    // Whether a shortage calls for the buy button depends on this flag, so the buttons are redrawn
    // along with the box.
    refreshWingButtion();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiItemBtn1(engine::Ref*, engine::ControlEvent) {
    sendWingBuy(m_nWingItemID);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiDirectBtn1(engine::Ref*,
                                                                           engine::ControlEvent) {
    sendWingNextPage(kBrowseDown);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_XingHunShenYiDirectBtn2(engine::Ref*,
                                                                           engine::ControlEvent) {
    sendWingNextPage(kBrowseUp);
}
