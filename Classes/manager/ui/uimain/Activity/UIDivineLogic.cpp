/*
 * Drives a divination from server events through two windows, the tube and the result panel. State
 * event 401 either opens the tube or, with a result waiting, goes straight to the panel. A shake
 * ends in overShake, which opens the panel, closes the tube and requests the draw. Result event
 * 402 then fills the panel, at once for a waiting result and after a three second roll otherwise.
 * The number of good lots is carried from one result to the next, so those lots stay still when
 * drawing again. Timers and several event registrations live only as long as their window.
 */
#include "manager/ui/uimain/Activity/UIDivineLogic.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Packets/Divine/DivineMessages.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/CCShakeInterface.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/ItemTipEvent.h"
#include "manager/ui/uimain/Activity/UIActivityFortunetelling.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIDivineLogic";
constexpr const char* kLotSheet = "images/UISuanmingIcon.plist";
constexpr int kAskState = 400;
constexpr int kState = 401;
constexpr int kResult = 402;
constexpr int kTubeAnimationTag = 1;

// Catches whatever the body throws and reports it through MyAssert. Work done before the throw is
// not undone. __LINE__ is this helper's own line, so the function name is what tells callers
// apart.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

void setEnabled(CCSpriteButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

std::string number(int value) {
    return std::to_string(value);
}

// The zero is part of the text, so this fits one-digit pictures: 4 gives "SuanmingIcon04.png".
std::string lotFrame(int picture) {
    char name[32];
    std::snprintf(name, sizeof name, "SuanmingIcon0%d.png", picture);
    return name;
}

void showLot(engine::Sprite* lot, int picture) {
    if (!lot)
        return;
    // When the frame is not in the cache the sprite keeps its current picture, yet the tag below
    // still records the requested one.
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(lotFrame(picture)))
        lot->setDisplayFrame(frame);
    lot->setTag(picture);
}

// The divination is asked for with an empty message.
template <class Message> void sendEmpty() {
    Message message;
    SocketOutputStream::SendPacket(&message);
}

// The kind goes out as one byte: overShake sends 1 for a draw from the tube, the draw-again button
// sends 0.
void sendDraw(int kind) {
    Packets::CGRequestDivine draw;
    draw.m_nKind = static_cast<uint8_t>(kind);
    SocketOutputStream::SendPacket(&draw);
}

} // namespace

engine::Ref* UIDivineLogic::createLogic() {
    UIDivineLogic* logic = retainedLogic<UIDivineLogic>();
    if (logic)
        logic->init();
    return logic;
}

UIDivineLogic::~UIDivineLogic() {
    // Timers for overShake and overTigerMachine call into this object, so they must be gone before
    // it is.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    // The windows forward their buttons to this controller: they go with it.
    if (m_pTube) {
        // Pairs with shakeRegister in onVisible, which runs only when a tube opens.
        Utils::shakeUnregister();
        m_pTube->removeFromParent();
    }
    if (m_pResult)
        m_pResult->removeFromParent();
}

bool UIDivineLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIDivineLogic::onEvent);
    // These three stay registered whichever window is open. The phone shake and bag count events
    // also arrive in onEvent, but are added when their windows open and removed when they close.
    for (int id : {kAskState, kState, kResult})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
    return true;
}

int UIDivineLogic::rolledPicture() {
    const int r = static_cast<int>(engine::random0To1() * 100);
    // A random value of 0.57 gives r = 57, and 57 % 4 + 1 = 2. Even a full 1.0 stays in range: 100
    // % 4 + 1 = 1.
    return r % 4 + 1;
}

int UIDivineLogic::lotPicture(bool good) {
    if (good)
        return kGoodPicture;
    const int picture = rolledPicture();
    // A lot that is not good must not show the good picture, so a roll of 4 becomes 1. Pictures 2
    // and 3 pass unchanged, which makes 1 the most frequent.
    return picture == kGoodPicture ? 1 : picture;
}

int UIDivineLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (static_cast<int>(info.eventID)) {
        case kAskState:
            sendEmpty<Packets::CGDivineUI>();
            break;
        case kState:
            // A state that arrives while the tube is open is dropped, including its number of
            // draws.
            if (m_pTube || !param)
                return;
            m_nDrawsLeft = param->nParam1[1];
            m_bResultPending = param->nParam1[2] != 0;
            // A waiting result skips the tube: overShake opens the panel and requests the draw at
            // once. It also clears m_bShaking again.
            if (m_bResultPending) {
                m_bShaking = true;
                overShake();
                return;
            }
            onVisible(true);
            // Tested again because the layout may have failed to load. The number is set after
            // onVisible, which blanks the label.
            if (m_pTube) {
                if (engine::LabelTTF* draws = m_pTube->getDrawsLabel())
                    draws->setString(number(m_nDrawsLeft));
                if (m_nDrawsLeft == 0)
                    setEnabled(m_pTube->getShakeBtn(), false);
            }
            break;
        case kResult: {
            // A result without an open panel is ignored, which is why overShake opens the panel
            // before it sends the draw.
            if (!m_pResult || !param)
                return;
            m_pResultData.reset(static_cast<DivineResultData*>(param->pParam[0]));
            ++m_nResultsSeen;
            // Only the first result since the panel opened can skip the roll, and only if the
            // state announced it as waiting. A draw-again then makes the count 2 and rolls.
            if (m_bResultPending && m_nResultsSeen == 1)
                updateDivineResult();
            else
                doTigerMachine();
            break;
        }
        case CCShakeInterface::kShakeEvent:
            onDeviceShake();
            break;
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
            onBagCount(param);
            break;
        default:
            break;
        }
    });
    return 1;
}

void UIDivineLogic::onDeviceShake() {
    m_nNow = Utils::getCurrentTime();
    // The gap must exceed five seconds: after a shake at 100, one at 105 is refused and one at 106
    // passes. Only phone shakes are timed; for the button, m_bShaking is the guard.
    if (m_nNow - m_nLastShake > kShakeGapSeconds && !m_bShaking && m_nDrawsLeft != 0) {
        shake();
        m_nLastShake = m_nNow;
    }
}

// Adds up all stacks of the divine item whose expire value is not 1: stacks of 3 and 2 plus one of
// 4 with expire 1 give 5. A missing store or bag counts as 0.
int UIDivineLogic::bagCount() const {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    if (!bag)
        return 0;
    int held = 0;
    for (int key : bag->allKeys()) {
        auto* goods = bag->objectForKeyAs<BaseGoods>(key);
        if (goods && goods->getId() == kDivineItem && goods->getExpire() != 1)
            held += goods->getCount();
    }
    return held;
}

void UIDivineLogic::onBagCount(const Events::EVENTPARAM* param) {
    if (!param) {
        MyAssert(kSource, __LINE__, "onEvent", "pParam", "%s", "");
        return;
    }
    // The cost and the good lots come from the last result, so nothing can be refreshed before one
    // has arrived.
    if (!m_pResult || !m_pResultData || param->nParam1[0] != kDivineItem)
        return;
    Events::EVENTPARAM ask;
    ask.nParam1[0] = kDivineItem;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, &ask);
    // The answer comes back in entry 1 of the same parameter block, so the listener must fill it
    // before ExecuteCallbackEvent returns.
    const int count = ask.nParam1[1];
    if (UIItemActionClick* item = m_pResult->getUseItem())
        item->initView(kDivineItem, count, this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UIDivineLogic::onclickItem),
                       engine::Integer::create(kDivineItem), 0);
    if (count >= m_pResultData->m_nCost)
        uiset::shown(m_pResult->getAgainBtn(), true);
    // Runs after the cost check so that it wins: with six good lots the offer is hidden even when
    // the bag holds enough items.
    if (m_pResultData->m_nGoodLots >= kLots)
        uiset::shown(m_pResult->getAgainBtn(), false);
}

void UIDivineLogic::onVisible(bool visible) {
    if (visible) {
        if (m_pTube)
            return;
        auto* tube = dynamic_cast<UIActivityFortunetelling*>(
            CCBLoader::GetMe()->GetNode(UIActivityFortunetelling::kLayoutPath, nullptr));
        if (!tube)
            return;
        m_pTube.reset(tube);
        tube->setUIDivineLogic(this);
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            hud->addChild(tube);
        tube->setIsClickAndVisible(true, true);
        tube->centerToParentWindow();
        if (engine::LabelTTF* draws = tube->getDrawsLabel())
            draws->setString("");
        Utils::shakeRegister();
        // Registered only when nothing listens to the shake event yet; closing the tube removes
        // the registration.
        if (Events::EventInterface::GetCallbackEventCount(CCShakeInterface::kShakeEvent) == 0)
            Events::EventInterface::PushCallbackEvent(
                CCShakeInterface::kShakeEvent, this, static_cast<Events::EVENT_EXE>(&UIDivineLogic::onEvent));
        return;
    }
    UIActivityFortunetelling* tube = m_pTube.get();
    if (!tube)
        return;
    // Closing may come from a press of the tube's own button, so the window has to last until the
    // frame ends.
    keepUntilFrameEnd({tube});
    tube->setIsClickAndVisible(false, false);
    // Cancels a pending overShake, so closing the tube during its three seconds requests no draw.
    // m_bShaking must then be reset here, or the next tube would refuse to shake.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    Utils::shakeUnregister();
    m_bShaking = false;
    if (m_pTubeAnimation) {
        m_pTubeAnimation->setTag(0);
        // shake() adds only an animation that has no parent, so it is detached here before the
        // tube goes.
        m_pTubeAnimation->removeFromParentAndCleanup(true);
        m_pTubeAnimation.reset();
    }
    tube->removeFromParent();
    m_pTube.reset();
    Events::EventInterface::DelCallbackEvent(CCShakeInterface::kShakeEvent);
}

void UIDivineLogic::shake() {
    if (m_bShaking || !m_pTube)
        return;
    for (int i = 0; i < UIActivityFortunetelling::kTubePictures; ++i)
        uiset::shown(m_pTube->getTubePicture(i), false);
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIActivityFortunetellingBtn02shake");
    m_bShaking = true;
    if (m_bResultPending) {
        overShake();
        return;
    }
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(kTubeAnimation, true);
    auto* manager =
        animation ? dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject()) : nullptr;
    // The sequence can play only through the manager stored as the node's user object. If any part
    // is missing, the shake goes on without a picture.
    if (animation && manager && !animation->getParent()) {
        const engine::Size window = m_pTube->getContentSize();
        const engine::Size size = animation->getContentSize();
        // Centres the animation by its size: a tube 600 wide and an animation 200 wide give x =
        // (600 - 200) / 2 = 200.
        animation->setPosition(
            engine::Point((window.width - size.width) / 2, (window.height - size.height) / 2));
        m_pTube->addChild(animation);
        animation->setTag(kTubeAnimationTag);
        m_pTubeAnimation.reset(animation);
        manager->runSequenceNamed(std::to_string(kTubeAnimation));
    }
    // Scheduled even when no animation was added, so the draw does not depend on the picture.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UIDivineLogic::overShake), this, kTubeSeconds, 0, 0, false);
    setEnabled(m_pTube->getShakeBtn(), false);
}

// Ends the shake, by timer or by direct call. The panel opens first so that the result finds it,
// then the tube closes, and the draw request goes out last.
void UIDivineLogic::overShake(float) {
    m_bShaking = false;
    onVisibleResult(true);
    onVisible(false);
    sendDraw(1);
    // onVisible(false) cancels timers only when a tube is open, so the timer is also removed here
    // for the path without a tube.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIDivineLogic::overShake), this);
}

void UIDivineLogic::onVisibleResult(bool visible) {
    if (visible) {
        if (m_pResult)
            return;
        const auto handler = static_cast<Events::EVENT_EXE>(&UIDivineLogic::onEvent);
        // showLot finds its frames by name in this cache, so the sheet must be loaded before any
        // lot is drawn. Closing the panel unloads it.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLotSheet);
        auto* panel = dynamic_cast<UIActivityFortunetelling01*>(
            CCBLoader::GetMe()->GetNode(UIActivityFortunetelling01::kLayoutPath, nullptr));
        if (!panel)
            return;
        m_pResult.reset(panel);
        panel->setUIDivineLogic(this);
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            hud->addChild(panel);
        uiset::shown(panel->getReward(0), false);
        uiset::shown(panel->getReward(1), false);
        // Collecting stays off until updateDivineResult has shown a result.
        setEnabled(panel->getCollectBtn(), false);
        panel->setIsClickAndVisible(true, true);
        panel->centerToParentWindow();
        if (engine::LabelTTF* result = panel->getResultLabel())
            result->setString("");
        if (m_vecLots.empty())
            for (int i = 0; i < UIActivityFortunetelling01::kLots; ++i)
                m_vecLots.push_back(panel->getLot(i));
        // Counted for this object and handler, so reopening the panel does not register the bag
        // event twice.
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID,
                                                                      this, handler) == 0)
            Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler);
        return;
    }
    UIActivityFortunetelling01* panel = m_pResult.get();
    if (!panel)
        return;
    keepUntilFrameEnd({panel});
    panel->setIsClickAndVisible(false, false);
    panel->removeFromParent();
    m_pResult.reset();
    // The lots are raw pointers into the panel. Emptying the list also lets the next opening fill
    // it again, since it is filled only when empty.
    m_vecLots.clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLotSheet);
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
        static_cast<Events::EVENT_EXE>(&UIDivineLogic::onEvent));
    // The next panel counts its results from the start, so a waiting result can again be shown
    // without a roll. m_nKeptLots is left as it is here; the collect handler clears it.
    m_nResultsSeen = 0;
}

void UIDivineLogic::doTigerMachine() {
    if (!m_pResult)
        return;
    uiset::shown(m_pResult->getBuyBtn(), false);
    uiset::shown(m_pResult->getAgainBtn(), false);
    setEnabled(m_pResult->getCollectBtn(), false);
    for (int i = 0; i < static_cast<int>(m_vecLots.size()); ++i) {
        engine::Sprite* lot = m_vecLots[static_cast<std::size_t>(i)];
        // Good lots fill the lowest indexes, so with 2 kept, lots 0 and 1 stand still and rolling
        // starts at index 2.
        if (!lot || i < m_nKeptLots)
            continue;
        lot->stopAllActions();
        std::vector<engine::FiniteTimeAction*> steps;
        // 40 steps of 0.06 s take 2.4 s, which ends before overTigerMachine fires at 3 s. Raising
        // either constant must keep this order, or the result would cut the roll short.
        for (int k = 0; k < kRollSteps; ++k) {
            steps.push_back(engine::DelayTime::create(kRollStep));
            steps.push_back(engine::CallFunc::create([lot] { showLot(lot, rolledPicture()); }, lot));
        }
        lot->runAction(engine::Sequence::create(steps));
    }
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UIDivineLogic::overTigerMachine), this, kRollSeconds, 0, 0, false);
}

void UIDivineLogic::overTigerMachine(float) {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIDivineLogic::overTigerMachine), this);
    engine::log("overTigerMachine");
    // The panel may have been closed during the roll.
    if (m_pResult)
        updateDivineResult();
}

void UIDivineLogic::updateDivineResult() {
    UIActivityFortunetelling01* panel = m_pResult.get();
    DivineResultData* result = m_pResultData.get();
    if (!panel || !result)
        return;
    DBManager* db = DBManager::getInstance();
    if (engine::LabelTTF* text = panel->getResultLabel()) {
        std::string fortune;
        if (db)
            db->queryDivineDes(result->m_nGoodLots + 1, fortune);
        text->setString(fortune);
    }
    const int count = bagCount();
    const auto press = static_cast<UIItemActionClick::SelCallFuncO>(&UIDivineLogic::onclickItem);
    if (UIItemActionClick* item = panel->getUseItem())
        item->initView(kDivineItem, count, this, press, engine::Integer::create(kDivineItem), 0);
    // Drawing again needs enough items and at least one lot that is not good, so at most five good
    // ones.
    uiset::shown(panel->getAgainBtn(), count >= result->m_nCost && result->m_nGoodLots <= kLots - 1);
    if (engine::LabelTTF* value = panel->getValueLabel())
        value->setString(number(result->m_nShowValue));
    if (engine::LabelTTF* cost = panel->getCostLabel())
        cost->setString(number(result->m_nCost));

    uiset::shown(panel->getReward(0), false);
    uiset::shown(panel->getReward(1), false);
    int index = 0;
    for (int key : result->m_dicRewards->allKeys()) {
        // The first reward goes to slot 0 and every later one to slot 1, so a third would replace
        // the second. A key of 0 or a missing amount hides its slot but still uses up its turn.
        UIItemActionClick* slot = panel->getReward(index == 0 ? 0 : 1);
        auto* amount = result->m_dicRewards->objectForKeyAs<engine::Integer>(key);
        ++index;
        if (!slot)
            continue;
        if (key == 0 || !amount) {
            slot->setVisible(false);
            continue;
        }
        slot->initView(key, amount->getValue(), this, press, engine::Integer::create(key), 0);
        slot->setVisible(true);
    }
    for (int i = 0; i < static_cast<int>(m_vecLots.size()); ++i) {
        engine::Sprite* lot = m_vecLots[static_cast<std::size_t>(i)];
        if (!lot)
            continue;
        // Stops a roll step still running from replacing the final picture.
        lot->stopAllActions();
        showLot(lot, lotPicture(i < result->m_nGoodLots));
    }
    // Remembered for the next doTigerMachine, which leaves this many lots still.
    m_nKeptLots = result->m_nGoodLots;
    uiset::shown(panel->getBuyBtn(), true);
    setEnabled(panel->getCollectBtn(), true);
}

void UIDivineLogic::onclickItem(engine::Ref* goods) {
    if (auto* id = dynamic_cast<engine::Integer*>(goods))
        raiseItemTip(id->getValue());
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetellingCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    // Closing in mid-shake also cancels the draw, as onVisible drops the timer.
    onVisible(false);
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetellingBtn02(engine::Ref*, engine::ControlEvent) {
    shake();
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetelling01CloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    onVisibleResult(false);
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetelling01Btn01(engine::Ref*,
                                                                          engine::ControlEvent) {
    Packets::CGShopItemInfo offer;
    offer.m_nGoodsID = kDivineItem;
    SocketOutputStream::SendPacket(&offer);
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetelling01Btn02(engine::Ref*,
                                                                          engine::ControlEvent) {
    // The panel is closed and the kept lots cleared before the state is asked for, so the next
    // divination starts with all lots rolling.
    sendEmpty<Packets::CGDivineCollectAward>();
    onVisibleResult(false);
    m_nKeptLots = 0;
    // With draws left, event 400 makes onEvent request the state again, and the answer in 401
    // reopens the tube. m_nDrawsLeft is the number from the last accepted state; nothing here
    // counts it down.
    if (m_nDrawsLeft > 0)
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kAskState));
}

void UIDivineLogic::onClickButtonCallBack_UIActivityFortunetelling01Btn03(engine::Ref*,
                                                                          engine::ControlEvent) {
    // The panel stays open and nothing changes yet; the roll starts when the result event arrives.
    sendDraw(0);
}
