// The mount controller's strengthening: the advance page (kind 7) and the
// level page (kind 1) of the strengthening window, single and automatic
// attempts, purchases of missing items, the stop dialog and the luck
// warnings on closing. A run lives in the automatic flags and the next step;
// it goes on through one-shot message waits and short delays run as actions
// on the mount window, so that it ends with that window.
#include <algorithm>

#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/horse/GCHorseMessages.h"
#include "Packets/horse/HorseRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CheckImages.h"
#include "common/custom/ui/CustomTime.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/horse/HorseDataItem.h"
#include "data/horse/NetHorseData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/horse/HorseLogicSupport.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/horse/UIHorseStrength.h"

using namespace horse_logic;

namespace {

constexpr int kOpenEvent = Events::CE_UI_HORSE_STRENGTHEN_OPEN;
constexpr int kStopEvent = 286;
constexpr int kCountEvent = Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;
constexpr int kShownMountList = 2;
constexpr int kUpgraded = 1;
constexpr int kUpgradeFailed = 0;
constexpr int kMessageKind = 5;
// The advance label showing value 1, 2, ... 7 of the advance data.
constexpr int kAdvanceValueOf[7] = {4, 6, 1, 3, 5, 7, 2};
// The level values shown, by index.
constexpr int kLevelValues[4] = {0, 2, 4, 6};
const engine::Point kFigureAt(0, -35);

// The values are the indexes given to showHint. The button handlers count from one, so
// HorseHint1Btn1 closes hint 0 and HorseHint5Btn1 closes hint 4.
enum Hint {
    kHintAutoAdvance = 0,
    kHintSecondItem = 1,
    kHintAdvanceLuck = 2,
    kHintAutoLevel = 3,
    kHintLevelLuck = 4
};

bool guideRunning() {
    return !DataManager::getInstance()->guideOff;
}

// An item id of zero or less, or goods data not yet there, counts as none in the bag, so callers
// may ask before a page has named its item.
int bagCount(int itemId) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods && itemId > 0 ? goods->getPackageItemNum(itemId) : 0;
}

// The packet arrives as the first event parameter. The result is null when the event carries no
// parameters, and the cast checks no type, so callers tell answers apart with dynamic_cast.
Packets::Packet* eventPacket(const Events::EventInfo& info) {
    return info.executeParam ? static_cast<Packets::Packet*>(info.executeParam->pParam[0]) : nullptr;
}

void showText(int textId) {
    UIShowMsg msg(textId);
    msg.m_nShowType = kMessageKind;
    msg << UIShowMsg::SHOWMSG;
}

// When the id is unknown or no picture frame is found, the sprite keeps the picture it had.
void setIcon(engine::Sprite* icon, int itemId) {
    if (!icon || itemId <= 0)
        return;
    if (engine::SpriteFrame* frame =
            pictureFrame(iconFile(DBManager::getInstance()->queryGoodBigIcon(itemId))))
        icon->setDisplayFrame(frame);
}

// The page's item button shows while the bag lacks items, its confirm
// buttons while it has enough; with auto-buy the confirm buttons always show.
void showPageButtons(CCSpriteButton* stop, CCSpriteButton* item, CCSpriteButton* confirm1,
                     CCSpriteButton* confirm2, int count, int need, bool autoBuy) {
    // A visible stop button means that an automatic run is going on. The other buttons then stay
    // as hideOrShowStopBtn left them, even though counts change during the run.
    if (stop && stop->isVisible())
        return;
    // With 3 items in the bag and 5 needed, the item button shows and both confirm buttons hide.
    // With auto-buy on, the same counts hide the item button and show the confirm buttons.
    const bool enough = autoBuy || count >= need;
    setShown(item, !autoBuy && count < need);
    setShown(confirm1, enough);
    setShown(confirm2, enough);
}

// The event system stores handlers as one member pointer type, so a pointer to a method of this
// class must be cast to it.
template <class Handler> Events::EVENT_EXE handlerOf(Handler handler) {
    return static_cast<Events::EVENT_EXE>(handler);
}

Events::EVENT_EXE advanceAnswer() {
    return handlerOf(static_cast<int (UIHorseLogic::*)(Events::EventInfo&)>(&UIHorseLogic::onClickShenJie));
}
Events::EVENT_EXE levelAnswer() {
    return handlerOf(static_cast<int (UIHorseLogic::*)(Events::EventInfo&)>(&UIHorseLogic::onClickShenJi));
}
// refushNums has two overloads. The inner cast picks the one that takes an event, and handlerOf
// then converts it for the event system.
Events::EVENT_EXE countsAnswer() {
    return handlerOf(static_cast<int (UIHorseLogic::*)(Events::EventInfo&)>(&UIHorseLogic::refushNums));
}

} // namespace

UITips2* UIHorseLogic::getStopDialog() const {
    return m_pStopDialog.get();
}

// May be called repeatedly: an event that already has this handler is skipped, so one event never
// runs onStrengthenEvent twice for this controller.
void UIHorseLogic::registerStrengthenEvents() {
    const Events::EVENT_EXE handler = handlerOf(&UIHorseLogic::onStrengthenEvent);
    for (int id : {kOpenEvent, kStopEvent, kCountEvent}) {
        const auto event = static_cast<Events::CallbackEventID>(id);
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler) == 0)
            Events::EventInterface::PushCallbackEvent(event, this, handler);
    }
}

// Adds the handler only if it is not already waiting for this packet, so repeated attempts do not
// have one answer handled twice. Different handlers can wait for the same packet side by side, as
// the count refresh and the attempt answers do for purchases.
void UIHorseLogic::waitOnce(int packetId, Events::EVENT_EXE handler) {
    const auto id = static_cast<PacketID>(packetId);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(id, this, handler) == 0)
        Events::EventInterface::PushCallbackEvent_Packet(id, this, handler);
}

// A scheduled step is not cancelled when the player does something else. The step itself must
// check m_nNextStep when it runs, and setting that to -1 turns a late call into a no-op. Without
// the mount window nothing is scheduled.
void UIHorseLogic::continueAfter(float delay, void (UIHorseLogic::*step)()) {
    if (m_pUIHorse)
        m_pUIHorse->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(this, step)));
}

bool UIHorseLogic::strengthShown() const {
    return m_pUIHorse && m_pUIHorse->m_pHorseStrength && m_pUIHorse->m_pHorseStrength->isVisible();
}

// The result says whether the handler stays registered: 0 once the mount window is gone or after a
// stop event, otherwise 1.
int UIHorseLogic::onStrengthenEvent(Events::EventInfo& info) {
    int keep = 1;
    guarded("onStrengthenEvent", [&] {
        if (!m_pUIHorse) {
            keep = 0;
            return;
        }
        if (info.eventID == kOpenEvent) {
            showStrengthen();
        } else if (info.eventID == kStopEvent) {
            stopZhiDong();
            // Count changes matter only while the strengthening window is visible. Both page
            // refreshes read the counts again, so nothing is lost by ignoring the event before
            // then.
            keep = 0;
        } else if (info.eventID == kCountEvent && strengthShown()) {
            refushNums();
        }
    });
    return keep;
}

// ---- Opening and the pages ----

void UIHorseLogic::showStrengthen() {
    guarded("showStrengthen", [this] {
        if (!m_pUIHorse)
            return;
        m_pUIHorse->setIsClickAndVisible(true, true);
        refresh(false);
        openStrengthen();
    });
}

void UIHorseLogic::openStrengthen() {
    guarded("openStrengthen", [this] {
        if (!carriedHorse())
            return;
        // Opening only asks for the advance data. The window is made visible later by
        // showStrengthPage, when refreshHorseStrengthJJ has data to fill in.
        sendHorseStrengthJJ();
        hideOrShowStopBtn(false);
        if (guideRunning()) {
            UIHorseStrength* window = m_pUIHorse ? m_pUIHorse->m_pHorseStrength.get() : nullptr;
            UIGuideLogic::getInstance()->setArrowsPositionToHorseStartTipButton(
                window ? window->m_pHorseStrengthConfirmBtn1.get() : nullptr);
        }
    });
}

void UIHorseLogic::showStrengthPage(bool level) {
    // Callers must already have checked the mount window and the strengthening window, since
    // neither pointer is tested here.
    UIHorseStrength* window = m_pUIHorse->m_pHorseStrength.get();
    m_bLevelPage = level;
    // The button of the page being shown is disabled and the other one enabled, so the player can
    // only switch to the other page.
    if (window->m_pHorseStrengthBtn1)
        window->m_pHorseStrengthBtn1->setEnabled(level);
    if (window->m_pHorseStrengthBtn2)
        window->m_pHorseStrengthBtn2->setEnabled(!level);
    window->setVisible(true);
    engine::Node* shown = level ? window->m_pHorseLevelLayer.get() : window->m_pHorseStrengthLayer.get();
    engine::Node* hidden = level ? window->m_pHorseStrengthLayer.get() : window->m_pHorseLevelLayer.get();
    setShown(shown, true);
    setScale(shown, 1);
    setShown(hidden, false);
    setScale(hidden, 0);
}

void UIHorseLogic::placeCountdown(engine::LabelTTF* place, int seconds) {
    // Negative times become zero. The value is kept even if the label cannot be placed below.
    m_nCountdown = std::max(0, seconds);
    CustomTime* label = m_pCountdownLabel.get();
    UIHorseStrength* window = m_pUIHorse->m_pHorseStrength.get();
    if (!label || !place || !place->getParent())
        return;
    // One countdown label serves both pages. It must leave its old parent before it can join the
    // new one, since a node has a single parent. It then takes the position of the page's own time
    // label, which is hidden so that the two do not overlap.
    label->removeFromParent();
    place->getParent()->addChild(label);
    label->setPosition(place->getPosition());
    if (window->m_pHorseLevelLuckNum)
        label->setColor(window->m_pHorseLevelLuckNum->getColor());
    place->setVisible(false);
    label->setTime(m_nCountdown);
}

// The bar's width follows luck over its maximum, kept within 0 to 1; no
// maximum shows an empty bar.
void UIHorseLogic::showLuck(engine::Sprite* bar, engine::LabelTTF* number, int luck, int maximum) {
    // The text shows the raw numbers and only the bar is limited. Luck 30 of 120 gives "30/120"
    // and a scale of 0.25, while 150 of 120 gives "150/120" and a full bar.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", luck, maximum);
    setText(number, text);
    const float share = maximum > 0 ? static_cast<float>(luck) / static_cast<float>(maximum) : 0.0f;
    if (bar)
        bar->setScaleX(std::min(1.0f, std::max(0.0f, share)));
}

void UIHorseLogic::refreshHorseStrengthJJ(NetHorseJJData* data) {
    guarded("refreshHorseStrengthJJ", [this, data] {
        // Null data means the query failed. The failed step is noted and onClickShenJieCache runs
        // after the retry delay, where continuePage picks the next request. If a button resets the
        // step in the meantime, the retry does nothing.
        if (!data) {
            m_nNextStep = kStepQueryFailed;
            continueAfter(kQueryRetryDelay, &UIHorseLogic::onClickShenJieCache);
            return;
        }
        if (!m_pUIHorse || !m_pUIHorse->m_pHorseStrength)
            return;
        UIHorseStrength* window = m_pUIHorse->m_pHorseStrength.get();
        showStrengthPage(false);
        setText(window->m_pHorseStrengthHorseName.get(), data->m_strName);
        if (engine::Sprite* avatar = window->m_pHorseStrengthHorseAvatar.get()) {
            // The old figure is removed first, as each refresh adds a new one and they would
            // otherwise pile up.
            avatar->removeAllChildren();
            addFigure(avatar, data->m_nModelID, kFigureAt);
        }
        // The table holds value numbers counted from one, hence the minus one. Label 0 has entry 4
        // and shows m_nShownValues[3]; label 6 has entry 2 and shows m_nShownValues[1].
        for (int label = 0; label < 7; ++label)
            setNumber(window->m_pHorseStrengthLabel[label].get(),
                      data->m_nShownValues[kAdvanceValueOf[label] - 1]);
        setText(window->m_pHorseStrengthOdds.get(), Utils::getPercentageName(data->m_nOdds));
        showLuck(window->m_pHorseStrengthLuckBar.get(), window->m_pHorseStrengthLuckNum.get(), data->m_nLuck,
                 data->m_nLuckMax);
        // Kept for the close button, which warns before leaving while luck is above zero.
        m_nAdvanceLuck = data->m_nLuck;
        placeCountdown(window->m_pHorseStrengthTime.get(), data->m_nRemainTime);
        // The name, values and luck come from the data alone, but the item depends on the model of
        // the carried mount. Without one, the item and its count keep their earlier values.
        const HorseDataItem* horse = carriedHorse();
        if (!horse)
            return;
        // The query fills four item ids and this page uses the first. They start at zero because
        // attempt and the item button treat an id of zero as no item.
        int advance = 0, second = 0, levelItem = 0, fourth = 0;
        DBManager::getInstance()->queryHorseGoode(horse->m_nModelID, &advance, &second, &levelItem, &fourth);
        m_nAdvanceItem = advance;
        setIcon(window->m_pHorseStrengthItem1Icon.get(), m_nAdvanceItem);
        m_nAdvanceItemCount = data->m_nItemCount;
        // Must come last, since it reads the item and the needed count set just above.
        refushNums();
    });
}

void UIHorseLogic::refreshHorseStrengthTS(NetHorseTSData* data) {
    guarded("refreshHorseStrengthTS", [this, data] {
        // Unlike the advance page, missing data schedules no retry here.
        if (!data || !m_pUIHorse || !m_pUIHorse->m_pHorseStrength)
            return;
        UIHorseStrength* window = m_pUIHorse->m_pHorseStrength.get();
        showStrengthPage(true);
        const HorseDataItem* horse = carriedHorse();
        if (!horse)
            return;
        setText(window->m_pHorseLevelHorseName.get(), horse->m_strName);
        if (engine::Sprite* avatar = window->m_pHorseLevelHorseAvatar.get()) {
            avatar->removeAllChildren();
            addFigure(avatar, horse->m_nModelID, kFigureAt);
        }
        // These entries are indexes counted from zero and are used directly, so the four labels
        // show m_nValues 0, 2, 4 and 6.
        for (int label = 0; label < 4; ++label)
            setNumber(window->m_pHorseLevelLabel[label].get(), data->m_nValues[kLevelValues[label]]);
        setText(window->m_pHorseLevelWord.get(), Utils::getXueMaiName(horse->m_nBloodline));
        setText(window->m_pHorseLevelOdds.get(), Utils::getPercentageName(data->m_nOdds));
        showLuck(window->m_pHorseLevelLuckBar.get(), window->m_pHorseLevelLuckNum.get(), data->m_nLuck,
                 data->m_nLuckMax);
        m_nLevelLuck = data->m_nLuck;
        placeCountdown(window->m_pHorseLevelTime.get(), data->m_nRemainTime);
        int advance = 0, second = 0, levelItem = 0, fourth = 0;
        DBManager::getInstance()->queryHorseGoode(horse->m_nModelID, &advance, &second, &levelItem, &fourth);
        // The level page uses the third of the four ids, the same one that sendHorseAttribute
        // sends for the level kind.
        m_nLevelItem = levelItem;
        setIcon(window->m_pHorseLeveltem1Icon.get(), m_nLevelItem);
        m_nLevelItemCount = data->m_nItemCount;
        refushNums();
    });
}

// ---- Counts and buttons ----

int UIHorseLogic::goodsCheckUp(int itemId, int need) {
    // Gives the number of items still missing, never a negative one. With 3 in the bag and 5
    // needed it is 2; with 5 or more it is 0.
    const int have = bagCount(itemId);
    return have <= need ? need - have : 0;
}

void UIHorseLogic::refushNums() {
    guarded("refushNums", [this] {
        // Updates both pages whichever one is shown, so switching pages never reveals old counts.
        // An item's name is looked up only once its id is known.
        UIHorseStrength* window = m_pUIHorse ? m_pUIHorse->m_pHorseStrength.get() : nullptr;
        if (!window)
            return;
        DBManager* db = DBManager::getInstance();
        const int levelCount = bagCount(m_nLevelItem);
        const int advanceCount = bagCount(m_nAdvanceItem);
        setNumber(window->m_pHorseLevelItem1Num.get(), levelCount);
        setNumber(window->m_pHorseStrengthXHNum02.get(), m_nLevelItemCount);
        if (m_nLevelItem > 0)
            setText(window->m_pHorseLevelItem1Label.get(), db->queryGoodName(m_nLevelItem));
        if (m_nAdvanceItem > 0)
            setText(window->m_pHorseStrengthItem1Label.get(), db->queryGoodName(m_nAdvanceItem));
        setNumber(window->m_pHorseStrengthItem1Num.get(), advanceCount);
        setNumber(window->m_pHorseStrengthXHNum01.get(), m_nAdvanceItemCount);
        showPageButtons(window->m_pHorseLevelStopBtn.get(), window->m_pHorseLevelItem1Btn.get(),
                        window->m_pHorseLevelConfirmBtn1.get(), window->m_pHorseLevelConfirmBtn2.get(),
                        levelCount, m_nLevelItemCount, m_bLevelAutoBuy);
        showPageButtons(window->m_pHorseStrengthStopBtn.get(), window->m_pHorseStrengthItem1Btn.get(),
                        window->m_pHorseStrengthConfirmBtn1.get(), window->m_pHorseStrengthConfirmBtn2.get(),
                        advanceCount, m_nAdvanceItemCount, m_bAdvanceAutoBuy);
    });
}

// Event form of the refresh. Returning 0 makes it a one-time wait.
int UIHorseLogic::refushNums(Events::EventInfo& /*info*/) {
    refushNums();
    return 0;
}

void UIHorseLogic::hideOrShowStopBtn(bool show) {
    guarded("hideOrShowStopBtn", [this, show] {
        UIHorseStrength* window = m_pUIHorse ? m_pUIHorse->m_pHorseStrength.get() : nullptr;
        if (!window)
            return;
        // The stop buttons must change before refushNums runs, because showPageButtons leaves a
        // page alone while its stop button is visible. Hidden first, they let the refresh correct
        // the confirm buttons, which were just shown regardless of the item counts.
        setShown(window->m_pHorseLevelStopBtn.get(), show);
        setShown(window->m_pHorseStrengthStopBtn.get(), show);
        for (CCSpriteButton* confirm :
             {window->m_pHorseLevelConfirmBtn1.get(), window->m_pHorseLevelConfirmBtn2.get(),
              window->m_pHorseStrengthConfirmBtn1.get(), window->m_pHorseStrengthConfirmBtn2.get()})
            setShown(confirm, !show);
        refushNums();
    });
}

// ---- Attempts and their answers ----

void UIHorseLogic::attempt(bool level) {
    // One step of an attempt sends at most one request: a purchase if something is missing and may
    // be bought, otherwise the upgrade. After a purchase, onAttemptAnswer leads back here and
    // everything is checked again. With 3 of 5 items and auto-buy, the first pass buys 2 and the
    // second sends the upgrade.
    const int item = level ? m_nLevelItem : m_nAdvanceItem;
    const int need = level ? m_nLevelItemCount : m_nAdvanceItemCount;
    const bool autoBuy = level ? m_bLevelAutoBuy : m_bAdvanceAutoBuy;
    const Events::EVENT_EXE answer = level ? levelAnswer() : advanceAnswer();
    if (item <= 0) {
        // No page data yet: nothing to attempt with.
        (level ? m_bLevelAutomatic : m_bAdvanceAutomatic) = false;
        // Brings the confirm buttons back, as the caller may already have switched to the stop
        // button.
        hideOrShowStopBtn(false);
        return;
    }
    // The second item is checked only once it is known.
    if (!level && m_bSecondItemFlag && m_nSecondAdvanceItem > 0 && m_bAdvanceAutoBuy) {
        // One second item is needed per attempt. It is bought before the main item is checked, and
        // the pass after that purchase moves on to the main item.
        const int missing = goodsCheckUp(m_nSecondAdvanceItem, 1);
        if (missing > 0) {
            waitOnce(Packets::GCShopItemBuy::PACKET_ID, answer);
            sendBuy(m_nSecondAdvanceItem, missing);
            return;
        }
    }
    const int missing = goodsCheckUp(item, need);
    if (autoBuy && missing >= 1) {
        // The wait is set before the request is sent, so that the answer finds its handler.
        waitOnce(Packets::GCShopItemBuy::PACKET_ID, answer);
        sendBuy(item, missing);
        return;
    }
    if (missing > 0) {
        // The run ends here: without auto-buy nothing can fill the gap.
        (level ? m_bLevelAutomatic : m_bAdvanceAutomatic) = false;
        hideOrShowStopBtn(false);
        showText(level ? kTextLevelShort : kTextAdvanceShort);
        return;
    }
    // Reached only when nothing is missing. The purchase and the upgrade share the same answer
    // handler, which tells them apart by packet type.
    waitOnce(Packets::GCHorseUpgrade::PACKET_ID, answer);
    if (level)
        sendShenJi();
    else
        sendShenJie();
}

void UIHorseLogic::onClickButtionShenJie() {
    guarded("onClickButtionShenJie", [this] { attempt(false); });
}

void UIHorseLogic::onClickButtionShenJi() {
    guarded("onClickButtionShenJi", [this] { attempt(true); });
}

// Handles the answers to both purchases and upgrades. It returns 0 on every path, which ends the
// wait, so each new request in attempt has to set its own.
int UIHorseLogic::onAttemptAnswer(Events::EventInfo& info, bool level) {
    if (!m_pUIHorse)
        return 0;
    // Done before anything else so that the shown counts are up to date even if the run ends
    // below.
    refushNums();
    void (UIHorseLogic::*next)() =
        level ? &UIHorseLogic::onClickShenJiCache : &UIHorseLogic::onClickShenJieCache;
    Packets::Packet* packet = eventPacket(info);
    if (auto* bought = dynamic_cast<Packets::GCShopItemBuy*>(packet)) {
        // Any other purchase result ends the run, since trying again would meet the same missing
        // items.
        if (bought->m_nResult != Packets::GCShopItemBuy::RESULT_BOUGHT) {
            stopZhiDong();
            return 0;
        }
        // Step 0 goes on whether or not the run is automatic. A single attempt that first had to
        // buy items therefore still gets its upgrade.
        m_nNextStep = 0;
        continueAfter(kContinueDelay, next);
        return 0;
    }
    auto* upgrade = dynamic_cast<Packets::GCHorseUpgrade*>(packet);
    if (!upgrade)
        return 0;
    // A success or a failure both change the page's values, so they are requested again. Answers
    // of the other kind do not trigger the request.
    if (upgrade->m_nKind == (level ? Packets::kHorseLevelKind : Packets::kHorseAdvanceKind)) {
        if (level)
            sendHorseStrengthTS();
        else
            sendHorseStrengthJJ();
    }
    // Only a failed upgrade repeats an automatic run. Success, any other result or a single
    // attempt falls through to the stop below.
    const bool automatic = level ? m_bLevelAutomatic : m_bAdvanceAutomatic;
    if (automatic && upgrade->m_nResult == kUpgradeFailed) {
        m_nNextStep = 1;
        continueAfter(kContinueDelay, next);
        return 0;
    }
    // Comes before the success handling because it clears the flags and the stop button, which
    // must not outlast the run when the window is hidden.
    stopZhiDong();
    if (upgrade->m_nResult == kUpgraded) {
        // Set before the mount list is requested, since horseList carries this flag across its
        // refresh.
        m_bEffectPending = true;
        sendHorseList();
        if (!level && guideRunning())
            UIGuideLogic::getInstance()->callback_shengjie();
        m_nNextStep = -1;
        if (m_pUIHorse->m_pHorseStrength)
            m_pUIHorse->m_pHorseStrength->setVisible(false);
    }
    return 0;
}

int UIHorseLogic::onClickShenJie(Events::EventInfo& info) {
    int result = 0;
    guarded("onClickShenJie", [&] { result = onAttemptAnswer(info, false); });
    return result;
}

int UIHorseLogic::onClickShenJi(Events::EventInfo& info) {
    int result = 0;
    guarded("onClickShenJi", [&] { result = onAttemptAnswer(info, true); });
    return result;
}

void UIHorseLogic::continuePage(bool level) {
    // While the stop dialog for this page is open, the run is paused. Returning before the reset
    // at the end keeps m_nNextStep, so that stopStrengthCanle can pick the run up where it stood.
    if (!m_pUIHorse || m_nStopDialogKind == (level ? kStopLevel : kStopAdvance))
        return;
    // Step 0 follows a purchase and step 1 a failed upgrade; both mean another attempt. With -1
    // nothing is pending and the call does nothing.
    if (m_nNextStep == 0 || m_nNextStep == 1) {
        attempt(level);
    } else if (!level && m_nNextStep == kStepQueryFailed) {
        if (strengthShown())
            sendHorseList();
        else
            sendHorseStrengthTS();
    }
    // The step is used up, so a second call, such as a delayed action firing after the dialog has
    // already resumed the run, sends nothing.
    m_nNextStep = -1;
}

void UIHorseLogic::onClickShenJieCache() {
    guarded("onClickShenJieCache", [this] { continuePage(false); });
}

void UIHorseLogic::onClickShenJiCache() {
    guarded("onClickShenJiCache", [this] { continuePage(true); });
}

int UIHorseLogic::horseList(Events::EventInfo& info) {
    guarded("horseList", [&] {
        // An event without a packet brings no new list, so the window is not refreshed for it.
        if (!m_pUIHorse || !eventPacket(info))
            return;
        // The reset must not drop the effect a success is waiting to show
        // with the mount's new detail.
        const bool pending = m_bEffectPending;
        refresh(true);
        m_bEffectPending = pending;
    });
    return 0;
}

// ---- Stopping and closing ----

void UIHorseLogic::openStopDialog(int kind, int text) {
    UIHorseStrength* window = m_pUIHorse ? m_pUIHorse->m_pHorseStrength.get() : nullptr;
    if (!window)
        return;
    // The dialog is loaded on first use, kept as a child of the strengthening window and filled
    // anew each time. If loading fails, the kind stays unset and the run is not paused.
    if (!m_pStopDialog) {
        m_pStopDialog = dynamic_cast<UITips2*>(CCBLoader::GetMe()->GetNode(kStopDialogLayout, this));
        if (!m_pStopDialog) {
            MyAssert(kSource, __LINE__, "openStopDialog", "FALSE", "%s", kStopDialogLayout);
            return;
        }
        m_pStopDialog->setIsUImain(false);
        window->addChild(m_pStopDialog.get());
        m_pStopDialog->centerToParentWindow();
    }
    // Setting the kind is what pauses the run in continuePage. The automatic flags stay as they
    // are, so an upgrade that fails while the dialog is open still leaves step 1 waiting.
    m_nStopDialogKind = kind;
    // The first callback ends the run through stopZhiDong, the second resumes it through
    // stopStrengthCanle.
    m_pStopDialog->initDate(Language::GetText(text), this, tipsSelector(&UIHorseLogic::stopZhiDong), nullptr,
                            tipsSelector(&UIHorseLogic::stopStrengthCanle), nullptr, UITips2::kCloseSecond);
    m_pStopDialog->setIsClickAndVisible(true, true);
}

// Ends any run on either page, and is also called when none is going on. The confirm buttons call
// it to start from a clear state, and it works whether or not the dialog was ever created.
void UIHorseLogic::stopZhiDong(engine::Ref* /*object*/) {
    guarded("stopZhiDong", [this] {
        if (m_pStopDialog) {
            // Dropping the dialog's callbacks lets go of this controller.
            m_pStopDialog->clearData();
            m_pStopDialog->setIsClickAndVisible(false, true);
        }
        m_nStopDialogKind = 0;
        m_bAdvanceAutomatic = false;
        m_bLevelAutomatic = false;
        hideOrShowStopBtn(false);
        m_nNextStep = -1;
    });
}

void UIHorseLogic::stopStrengthCanle(engine::Ref* /*object*/) {
    guarded("stopStrengthCanle", [this] {
        if (m_pStopDialog) {
            m_pStopDialog->clearData();
            m_pStopDialog->setIsClickAndVisible(false, true);
        }
        // The kind tells which page to resume. It has to be cleared before the step is called,
        // because continuePage refuses to go on while it is set. If no step is waiting, the call
        // does nothing and the run goes on with the answer still to come.
        const int kind = m_nStopDialogKind;
        if (kind == kStopAdvance) {
            m_bAdvanceAutomatic = true;
            m_nStopDialogKind = 0;
            onClickShenJieCache();
        } else if (kind == kStopLevel) {
            m_bLevelAutomatic = true;
            m_nStopDialogKind = 0;
            onClickShenJiCache();
        }
    });
}

void UIHorseLogic::closeStrengthen() {
    // Clearing both luck values means that the close button gives no further warning until a page
    // refresh sets them again.
    m_nAdvanceLuck = 0;
    m_nLevelLuck = 0;
    m_nNextStep = -1;
    if (m_pUIHorse && m_pUIHorse->m_pHorseStrength)
        m_pUIHorse->m_pHorseStrength->setVisible(false);
}

// ---- Requests ----

void UIHorseLogic::sendHorseStrengthJJ() {
    sendHorseAttribute(Packets::kHorseAdvanceKind);
}

void UIHorseLogic::sendHorseStrengthTS() {
    sendHorseAttribute(Packets::kHorseLevelKind);
}

void UIHorseLogic::sendHorseAttribute(int kind) {
    const HorseDataItem* horse = carriedHorse();
    if (!horse)
        return;
    // The item ids are looked up from the carried mount's model rather than taken from the page,
    // as the request may go out before that page has ever been filled.
    int advance = 0, second = 0, levelItem = 0, fourth = 0;
    DBManager::getInstance()->queryHorseGoode(horse->m_nModelID, &advance, &second, &levelItem, &fourth);
    Packets::CGHorseAttribute request;
    request.m_nHorseID = horse->m_nHorseID;
    request.m_nKind = kind;
    request.m_nItemID = kind == Packets::kHorseLevelKind ? levelItem : advance;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendShenJie() {
    const HorseDataItem* horse = carriedHorse();
    if (!horse)
        return;
    Packets::CGHorseUpgrade request;
    request.m_nHorseID = horse->m_nHorseID;
    request.m_nKind = Packets::kHorseAdvanceKind;
    request.m_nItemID = m_nAdvanceItem;
    // Only a yes or no is sent for the second item, not its id.
    request.m_nSecondItem = m_bSecondItemFlag ? 1 : 0;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendShenJi() {
    const HorseDataItem* horse = carriedHorse();
    if (!horse)
        return;
    Packets::CGHorseUpgrade request;
    request.m_nHorseID = horse->m_nHorseID;
    request.m_nKind = Packets::kHorseLevelKind;
    request.m_nItemID = m_nLevelItem;
    request.m_nSecondItem = 0;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendHorseList() {
    // The wait comes first so that the list is passed to horseList when it arrives.
    waitOnce(Packets::GCHorseList::PACKET_ID, handlerOf(&UIHorseLogic::horseList));
    const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    Packets::CGHorseList request;
    // Without the player's own data the request goes out with player id 0.
    request.m_nPlayerID = own ? own->m_nPlayerID : 0;
    request.m_nListKind = kShownMountList;
    SocketOutputStream::SendPacket(&request);
}

// Only asks for the shop's information on the item and buys nothing. The overload with a count
// sends the actual purchase.
void UIHorseLogic::sendBuy(int itemId) {
    if (itemId <= 0)
        return;
    Packets::CGShopItemInfo request;
    request.m_nGoodsID = itemId;
    request.m_nFlag = 0;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendBuy(int itemId, int count) {
    if (itemId <= 0)
        return;
    // The purchase names the shop entry found for the item, not the item id itself.
    int shop = 0;
    DBManager::getInstance()->queryShop(itemId, shop);
    Packets::CGShopItemBuy request;
    request.m_nShopID = shop;
    // The packet field has 16 bits, so counts up to 32767 fit.
    request.m_nCount = static_cast<int16_t>(count);
    SocketOutputStream::SendPacket(&request);
}

// ---- The strengthening window's buttons ----

void UIHorseLogic::onClickButtonCallBack_HorseStrengthCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("HorseStrengthCloseBtn", [this] {
        // The luck of the open page is asked about first, then that of the other page. On the
        // level page with level luck 0 and advance luck 30, the advance hint shows at once; with
        // both at zero the window closes without a question.
        const int first = m_bLevelPage ? m_nLevelLuck : m_nAdvanceLuck;
        const int other = m_bLevelPage ? m_nAdvanceLuck : m_nLevelLuck;
        const int firstHint = m_bLevelPage ? kHintLevelLuck : kHintAdvanceLuck;
        const int otherHint = m_bLevelPage ? kHintAdvanceLuck : kHintLevelLuck;
        if (first > 0)
            showHint(firstHint, true);
        else if (other > 0)
            showHint(otherHint, true);
        else
            closeStrengthen();
        if (guideRunning())
            UIGuideLogic::getInstance()->setArrowsPositionToHorseClose(
                m_pUIHorse ? m_pUIHorse->m_pHorseCloseBtn.get() : nullptr);
    });
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthBtn1(engine::Ref*, engine::ControlEvent) {
    // Drops a delayed step that is still waiting, so it cannot send an attempt after the player
    // has changed pages. The page itself changes when the requested data arrives.
    m_nNextStep = -1;
    hideOrShowStopBtn(false);
    sendHorseStrengthJJ();
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthBtn2(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    hideOrShowStopBtn(false);
    sendHorseStrengthTS();
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthItem1Btn(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    if (m_nAdvanceItem <= 0)
        return;
    // This opens the purchase through the shop's information. When the purchase is answered,
    // countsAnswer only refreshes the numbers and starts no attempt.
    sendBuy(m_nAdvanceItem);
    waitOnce(Packets::GCShopItemBuy::PACKET_ID, countsAnswer());
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthItem2Btn(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    if (m_nSecondAdvanceItem <= 0)
        return;
    sendBuy(m_nSecondAdvanceItem);
    waitOnce(Packets::GCShopItemBuy::PACKET_ID, countsAnswer());
}

void UIHorseLogic::onClickButtonCallBack_HorseLevelItem1Btn(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    sendBuy(m_nLevelItem);
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthCheckBtn1(engine::Ref* sender, engine::ControlEvent) {
    // This flag plays no part in which buttons show, so unlike the auto-buy boxes it needs no
    // refresh. It takes effect with the next attempt.
    m_bSecondItemFlag = !m_bSecondItemFlag;
    setCheckImages(dynamic_cast<CCSpriteButton*>(sender), m_bSecondItemFlag);
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthCheckBtn2(engine::Ref* sender, engine::ControlEvent) {
    m_bAdvanceAutoBuy = !m_bAdvanceAutoBuy;
    setCheckImages(dynamic_cast<CCSpriteButton*>(sender), m_bAdvanceAutoBuy);
    // Auto-buy decides between the item button and the confirm buttons, so they must be worked out
    // again at once.
    refushNums();
}

void UIHorseLogic::onClickButtonCallBack_HorseLevelCheckBtn1(engine::Ref* sender, engine::ControlEvent) {
    m_bLevelAutoBuy = !m_bLevelAutoBuy;
    setCheckImages(dynamic_cast<CCSpriteButton*>(sender), m_bLevelAutoBuy);
    refushNums();
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthConfirmBtn1(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    // Clearing the automatic flags first makes this a single attempt: a failure then ends in
    // onAttemptAnswer instead of being repeated.
    stopZhiDong();
    onClickButtionShenJie();
}

void UIHorseLogic::onClickButtonCallBack_HorseLevelConfirmBtn1(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    stopZhiDong();
    onClickButtionShenJi();
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthConfirmBtn2(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    stopZhiDong();
    // The run does not start yet. It begins in HorseHint1Btn1, once the player has confirmed the
    // hint.
    showHint(kHintAutoAdvance, true);
}

void UIHorseLogic::onClickButtonCallBack_HorseLevelConfirmBtn2(engine::Ref*, engine::ControlEvent) {
    m_nNextStep = -1;
    stopZhiDong();
    showHint(kHintAutoLevel, true);
}

void UIHorseLogic::onClickButtonCallBack_HorseStrengthStopBtn(engine::Ref*, engine::ControlEvent) {
    guarded("HorseStrengthStopBtn", [this] { openStopDialog(kStopAdvance, kTextStopAdvance); });
}

void UIHorseLogic::onClickButtonCallBack_HorseLevelStopBtn(engine::Ref*, engine::ControlEvent) {
    guarded("HorseLevelStopBtn", [this] { openStopDialog(kStopLevel, kTextStopLevel); });
}

// ---- The run and luck confirmations ----

void UIHorseLogic::onClickButtonCallBack_HorseHint1Btn1(engine::Ref*, engine::ControlEvent) {
    showHint(kHintAutoAdvance, false);
    // The stop button must show before the attempt starts. If the attempt ends at once for lack of
    // items, it hides the button again; in the reverse order the button would stay visible with no
    // run behind it.
    hideOrShowStopBtn(true);
    // Set before the attempt because onAttemptAnswer reads it to decide whether a failure is
    // repeated.
    m_bAdvanceAutomatic = true;
    onClickButtionShenJie();
}

void UIHorseLogic::onClickButtonCallBack_HorseHint4Btn1(engine::Ref*, engine::ControlEvent) {
    showHint(kHintAutoLevel, false);
    m_bLevelAutomatic = true;
    hideOrShowStopBtn(true);
    onClickButtionShenJi();
}

void UIHorseLogic::onClickButtonCallBack_HorseHint2Btn1(engine::Ref*, engine::ControlEvent) {
    showHint(kHintSecondItem, false);
    // The automatic flag is left untouched, so confirming this hint does not itself start a run.
    onClickButtionShenJie();
}

void UIHorseLogic::onClickButtonCallBack_HorseHint3Btn1(engine::Ref*, engine::ControlEvent) {
    showHint(kHintAdvanceLuck, false);
    // On the advance page this was the first warning, so the level luck is still to be asked
    // about. On the level page it was the second, and the window closes. With advance luck 20 and
    // level luck 5 on the advance page, this hint leads to the level hint, whose confirmation then
    // closes.
    if (!m_bLevelPage && m_nLevelLuck > 0)
        showHint(kHintLevelLuck, true);
    else
        closeStrengthen();
}

void UIHorseLogic::onClickButtonCallBack_HorseHint5Btn1(engine::Ref*, engine::ControlEvent) {
    showHint(kHintLevelLuck, false);
    // Mirror of the advance hint: only on the level page can the other warning still be due, so
    // the two hints cannot call each other in a circle.
    if (m_bLevelPage && m_nAdvanceLuck > 0)
        showHint(kHintAdvanceLuck, true);
    else
        closeStrengthen();
}
