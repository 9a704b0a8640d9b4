// Page 2 of the character window, the demon pot: the summonses the soul
// points pay for, the five gauges, the summons sequence with its slot
// machine, the result window and the one-key mode. Every delay is an action
// on the page's nodes, so stopping their actions cancels what is pending.
#include <algorithm>
#include <string>

#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "Packets/RefiningMonsterPot/TOS/RefiningMonsterPotRequests.h"
#include "common/Animation/AnimationInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/ParticleManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"

using namespace charwin;

namespace {

// Also the number of points shown by full gauges before they start over: the count text uses
// points / 5 and the gauges use points % 5, so both must use the same value.
constexpr int kSummonCost = 5;
constexpr int kIdleParticle = 354;
constexpr int kReadyParticle = 355;
constexpr int kChargeParticle = 352;
constexpr int kReleaseParticle = 353;
constexpr float kChargeSeconds = 1.0f;
constexpr float kReleaseSeconds = 2.0f;
constexpr float kSpinSeconds = 1.0f;
constexpr float kSpinStep = 0.1f;
// Ten steps of 0.1 s fill exactly the one second of kSpinSeconds. If one of the three values
// changes, the others must follow, or the icon stops changing early or is cut off by
// ZhaoHunAniover.
constexpr unsigned kSpinSteps = 10;
// A summons takes 1 s of charge, 2 s of release and 1 s of spin before its request goes out, 4 s
// in all. The cycle of 5 s thus leaves about one second for the reply; longer effects need a
// longer cycle.
constexpr float kOneKeyCycle = 5.0f;
constexpr int kDemonPotLogicSlot = 53;
constexpr int kOpenCodexEvent = 425;
constexpr int kOpenBlackMarketEvent = 415;
constexpr const char* kReadyAnimationFile = "20130603/Files/Attribute/UIPlayerAttribute06_ani.ccbi";
constexpr const char* kReadySequence = "UIPlayerAttribute06_ani02";
constexpr const char* kResultLayout = "20130603/Files/demonpot/UIDemonPotResult.ccbi";

// Without player attributes the answer is 0, which the callers treat as too few points for a
// summons.
int soulPoints() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    return attributes ? attributes->m_nDemonPotFragments : 0;
}

UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

// The result is the place for the node's lower-left corner inside the parent: a node 80 wide in a
// parent 200 wide gets x = (200 - 80) / 2 = 60.
void placeAtCentre(engine::Node* node, engine::Node* parent) {
    const engine::Size size = parent->getContentSize();
    const engine::Size own = node->getContentSize();
    node->setPosition(engine::Point((size.width - own.width) * 0.5f, (size.height - own.height) * 0.5f));
}

void stopActions(engine::Node* node) {
    if (node)
        node->stopAllActions();
}

// The member is kept as a plain Ref and the cast is unchecked, so nothing but a CCBAnimationRet
// may be stored in m_pReadyAnimation, as showReadyAnimation does.
AnimationInterface::CCBAnimationRet* readyAnimation(engine::Ref* held) {
    return static_cast<AnimationInterface::CCBAnimationRet*>(held);
}

} // namespace

void UIPlayerAttributeLogic::showLianYaohu() {
    Utils::resetParticleSystem(m_pIdleEffect.get());
    Utils::resetParticleSystem(m_pReadyEffect.get());
    // The page must be visible before the update, because updateLianYaoHu ends the effect it has
    // just made when it finds the page hidden.
    setShown(m_pUIPlayerAttribute06, true);
    updateLianYaoHu();
}

void UIPlayerAttributeLogic::hideLianYaohu() {
    if (!m_pUIPlayerAttribute06 || !m_pUIPlayerAttribute06->isVisible())
        return;
    m_pUIPlayerAttribute06->setVisible(false);
    Utils::resetParticleWithEnd(m_pIdleEffect.get());
    Utils::resetParticleSystem(m_pReadyEffect.get());
}

void UIPlayerAttributeLogic::onPotRefresh(Events::EventInfo& /*info*/) {
    updateLianYaoHu();
}

void UIPlayerAttributeLogic::onPotProgress(Events::EventInfo& /*info*/) {
    refreshRefineMonsterCount();
}

// Sets the flag that multiDemonOneTimeUnlock reads at the end of a one-key cycle, then turns the
// reply into a list of goods ids. Without parameters, or with a null first pointer, the list is
// empty and the window still opens, with no slot filled. Entries that are not Integers are
// skipped.
void UIPlayerAttributeLogic::onSummonResult(Events::EventInfo& info) {
    m_bResultArrived = true;
    m_vecLastResult.clear();
    if (auto* goods = info.executeParam ? static_cast<engine::Array*>(info.executeParam->pParam[0]) : nullptr)
        for (unsigned i = 0; i < goods->count(); ++i)
            if (auto* id = dynamic_cast<engine::Integer*>(goods->objectAtIndex(i)))
                m_vecLastResult.push_back(id->getValue());
    updateDemonPotResult(m_vecLastResult);
}

void UIPlayerAttributeLogic::onOneKeyResult(Events::EventInfo& info) {
    auto* message =
        info.executeParam ? static_cast<Packets::GCDemonPotResult*>(info.executeParam->pParam[0]) : nullptr;
    if (UIMainLogic* hud = hudLogic(); hud && message)
        hud->showUIDemonPotResult2(message);
}

// Returns null when the page, its button or the particle is missing. The callers store the result
// in a RefPtr member, so a failed effect simply leaves that member empty.
engine::Node* UIPlayerAttributeLogic::addPotEffect(int particle, int depth) {
    engine::Node* button = m_pUIPlayerAttribute06 ? m_pUIPlayerAttribute06->m_pUIZhaohunBtn01.get() : nullptr;
    engine::Node* effect = button ? ParticleManager::getInstance()->getParticle(particle) : nullptr;
    if (!effect)
        return nullptr;
    button->addChild(effect, depth);
    placeAtCentre(effect, button);
    return effect;
}

// Takes the member by reference so that the node leaves the button and the member is emptied
// together. An empty member is allowed, which lets callers clear effects without asking which one
// is playing.
void UIPlayerAttributeLogic::removePotEffect(engine::RefPtr<engine::Node>& effect) {
    if (effect)
        effect->removeFromParent();
    effect.reset();
}

engine::Node* UIPlayerAttributeLogic::getReadyAnimation() const {
    return m_pReadyAnimation ? readyAnimation(m_pReadyAnimation.get())->getNode() : nullptr;
}

// Needs the page and its button, which updateLianYaoHu has checked before the call. The animation
// is loaded once and then reused: a summons merely hides it, and the next call shows it and starts
// its sequence again.
void UIPlayerAttributeLogic::showReadyAnimation() {
    engine::Node* button = m_pUIPlayerAttribute06->m_pUIZhaohunBtn01.get();
    if (!m_pReadyAnimation) {
        AnimationInterface::CCBAnimationRet* animation =
            AnimationInterface::GetMe()->GetCCBAnimation(kReadyAnimationFile, this);
        // Returning before the member is set means that a failed load is tried again at the next
        // refresh.
        if (!animation->getNode())
            return;
        m_pReadyAnimation = animation;
        button->addChild(animation->getNode(), 0);
        placeAtCentre(animation->getNode(), button);
    }
    AnimationInterface::CCBAnimationRet* animation = readyAnimation(m_pReadyAnimation.get());
    animation->getNode()->setVisible(true);
    if (engine::LayoutAnimationManager* manager = animation->getAnimationManager())
        manager->runSequenceNamed(kReadySequence);
}

// Rebuilds the page from the current points. With 12 points the text reads 2, the button is
// enabled and the ready effect plays; with 4 points it reads 0, the button is disabled and the
// idle effect plays.
void UIPlayerAttributeLogic::updateLianYaoHu() {
    UIPlayerAttribute06* page = m_pUIPlayerAttribute06;
    if (!page)
        return;
    // Five soul points pay for one summons.
    const int points = soulPoints();
    setText(page->m_pUIZhaohunNum.get(), std::to_string(points / kSummonCost));
    refreshRefineMonsterCount();
    // The four effects go first, since the code below adds one again. Otherwise each refresh would
    // leave another particle node on the button.
    removePotEffect(m_pReadyEffect);
    removePotEffect(m_pIdleEffect);
    removePotEffect(m_pChargeEffect);
    removePotEffect(m_pReleaseEffect);
    CCSpriteButton* button = page->m_pUIZhaohunBtn01.get();
    if (!button)
        return;
    button->setEnabled(points >= kSummonCost);
    if (points >= kSummonCost) {
        m_pReadyEffect = addPotEffect(kReadyParticle, 0);
        // The effect is made even while the page is hidden but ended at once, so it does not play
        // unseen; showLianYaohu makes a fresh one when the page opens.
        if (!page->isVisible())
            Utils::resetParticleWithEnd(m_pReadyEffect.get());
        showReadyAnimation();
    } else {
        m_pIdleEffect = addPotEffect(kIdleParticle, -1);
        if (!page->isVisible())
            Utils::resetParticleWithEnd(m_pIdleEffect.get());
    }
}

void UIPlayerAttributeLogic::refreshRefineMonsterCount() {
    UIPlayerAttribute06* page = m_pUIPlayerAttribute06;
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!page || !attributes)
        return;
    // The double remainder keeps the value within 0 to 4 even for a negative count: -1 % 5 is -1,
    // plus 5 is 4. For 12 points it is 2.
    const int full = ((attributes->m_nDemonPotFragments % kSummonCost) + kSummonCost) % kSummonCost;
    for (std::size_t i = 0; i < page->m_pBars.size(); ++i) {
        engine::ProgressTimer* bar = page->m_pBars[i].get();
        if (!bar)
            continue;
        const int index = static_cast<int>(i);
        // With 12 points and a progress of 40, gauges 0 and 1 stand at 100, gauge 2 at 40 and the
        // remaining ones at 0. At exactly 10 points no gauge is full and gauge 0 shows the
        // progress.
        bar->setPercentage(index < full    ? 100.0f
                           : index == full ? static_cast<float>(attributes->m_nDemonPotProgress)
                                           : 0.0f);
    }
}

void UIPlayerAttributeLogic::closeAllAniAndParti() {
    if (UIPlayerAttribute06* page = m_pUIPlayerAttribute06) {
        // Actions are stopped before the effects are removed, so that no pending step can add an
        // effect or send a request after the cleanup. The page's own actions carry the one-key
        // cycle, the button's the summons and the icon's the spin.
        stopActions(page);
        stopActions(page->m_pUIZhaohunBtn01.get());
        stopActions(page->m_pTigerIcon.get());
        page->setVisible(false);
    }
    removePotEffect(m_pReadyEffect);
    removePotEffect(m_pIdleEffect);
    removePotEffect(m_pChargeEffect);
    removePotEffect(m_pReleaseEffect);
    // The animation hangs on the page's button and goes with the page.
    if (engine::Node* animation = getReadyAnimation())
        animation->removeFromParent();
    m_pReadyAnimation.reset();
}

// Starts one summons, for a press as well as for multiDemon. Release follows after 1 s, the spin
// after 3 s and the request after 4 s. m_bZhaoHunBusy blocks further presses until the result
// window is closed or the one-key mode is stopped.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunBtn01(engine::Ref*, engine::ControlEvent) {
    UIPlayerAttribute06* page = m_pUIPlayerAttribute06;
    if (!page || !page->m_pUIZhaohunBtn01)
        return;
    // Marks the summons as a single one. The one-key button refuses to start while this value is 0
    // and a summons is busy.
    if (!m_bOneKeyRunning)
        m_nOneKeyStarted = 0;
    if (m_bZhaoHunBusy)
        return;
    m_bZhaoHunBusy = true;
    // Any change of the points the server reports from now on is its own count.
    DataManager::getInstance()->zhaoHunFree = false;
    CCSpriteButton* button = page->m_pUIZhaohunBtn01.get();
    stopActions(button);
    stopActions(page->m_pTigerIcon.get());
    if (m_pReadyEffect) {
        setShown(getReadyAnimation(), false);
        removePotEffect(m_pReadyEffect);
    }
    removePotEffect(m_pChargeEffect);
    // Depth -1 draws the charge behind the button's other children, while the release effect is
    // added at depth 0.
    m_pChargeEffect = addPotEffect(kChargeParticle, -1);
    button->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChargeSeconds),
        engine::CallFunc::create(this, &UIPlayerAttributeLogic::onClickButtonCallBack_ZhaoHunclickone),
        engine::DelayTime::create(kReleaseSeconds),
        engine::CallFunc::create(this, &UIPlayerAttributeLogic::onClickButtonCallBack_ZhaoHunclicktwo),
        engine::CallFunc::create(this, &UIPlayerAttributeLogic::ZhaoHunTigermachine)));
}

// Exchanges the charge for the release effect. The old release node is removed before the member
// is overwritten, as otherwise it would stay on the button with nothing left to remove it by.
void UIPlayerAttributeLogic::onClickButtonCallBack_ZhaoHunclickone() {
    removePotEffect(m_pChargeEffect);
    removePotEffect(m_pReleaseEffect);
    m_pReleaseEffect = addPotEffect(kReleaseParticle, 0);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_ZhaoHunclicktwo() {
    removePotEffect(m_pReleaseEffect);
}

void UIPlayerAttributeLogic::ZhaoHunTigermachine() {
    engine::Sprite* icon = m_pUIPlayerAttribute06 ? m_pUIPlayerAttribute06->m_pTigerIcon.get() : nullptr;
    if (!icon)
        return;
    icon->setVisible(true);
    // The icon changes come first, so that the last one of the second
    // lands before the end stops the spin.
    icon->runAction(engine::Spawn::create(
        engine::Repeat::create(
            engine::Sequence::create(
                engine::DelayTime::create(kSpinStep),
                engine::CallFunc::create(this, &UIPlayerAttributeLogic::updateZhaoHunTigermachineIcon)),
            kSpinSteps),
        engine::Sequence::create(engine::DelayTime::create(kSpinSeconds),
                                 engine::CallFunc::create(this, &UIPlayerAttributeLogic::ZhaoHunAniover))));
}

// Runs at every spin step and only changes the picture: the draw here has no part in the reward,
// which comes with the server's reply. The ids are read anew each time from the demon pot logic in
// the HUD.
void UIPlayerAttributeLogic::updateZhaoHunTigermachineIcon() {
    engine::Sprite* icon = m_pUIPlayerAttribute06 ? m_pUIPlayerAttribute06->m_pTigerIcon.get() : nullptr;
    if (!icon)
        return;
    UIMainLogic* hud = hudLogic();
    auto* pot = hud ? dynamic_cast<UIDemonPotLogic*>(hud->getUILogic(kDemonPotLogicSlot)) : nullptr;
    // Goods id 0 stands for a material a demon lacks; without any listed
    // reward there is nothing to draw from.
    std::vector<int> rewards = pot ? pot->getAllYaodanDiaoluoID() : std::vector<int>();
    rewards.erase(std::remove(rewards.begin(), rewards.end(), 0), rewards.end());
    if (rewards.empty()) {
        icon->setVisible(false);
        return;
    }
    // With 4 rewards a random value of 0.6 gives index 2. A value of exactly 1.0 would give 4, one
    // past the end, so the minimum brings it back to 3.
    const std::size_t index =
        std::min(rewards.size() - 1,
                 static_cast<std::size_t>(engine::random0To1() * static_cast<float>(rewards.size())));
    // An earlier step may have hidden the icon because the list was empty then.
    icon->setVisible(true);
    setBigIcon(icon, rewards[index]);
}

// Ends the spin and sends the request for which the animation was the lead-in. m_bOneKeyRunning is
// read at this moment, so the mode in force now, not at the press, decides which packet goes out.
void UIPlayerAttributeLogic::ZhaoHunAniover() {
    engine::log("zhaohun aniover");
    if (UIPlayerAttribute06* page = m_pUIPlayerAttribute06) {
        stopActions(page->m_pUIZhaohunBtn01.get());
        stopActions(page->m_pTigerIcon.get());
        setShown(page->m_pTigerIcon.get(), false);
    }
    if (m_bOneKeyRunning) {
        Packets::CGDemonPotResult packet;
        SocketOutputStream::SendPacket(&packet);
    } else {
        Packets::CGRefiningMonsterpotZhaoHunPacket packet;
        SocketOutputStream::SendPacket(&packet);
    }
    // Drops the mark of the previous reply, so that the check at the end of the cycle answers for
    // this request.
    m_bResultArrived = false;
}

// Replaces an open result window by a new one, then fills as many slots as there are goods. Goods
// past kSlots are ignored, and slots without goods keep what the layout gave them.
void UIPlayerAttributeLogic::updateDemonPotResult(const std::vector<int>& goods) {
    onVisibleDemonpotResult(true);
    UIDemonPotResult* window = m_pDemonPotResult.get();
    if (!window)
        return;
    DBManager* db = DBManager::getInstance();
    for (std::size_t i = 0; i < goods.size() && i < UIDemonPotResult::kSlots; ++i) {
        setBigIcon(window->getIcon(i), goods[i]);
        setText(window->getName(i), db ? db->queryGoodName(goods[i]) : std::string());
    }
}

// Takes down the present window first in either case, so there is never more than one, and then
// opens a new one if asked. Closing a window is also what ends a summons by clearing
// m_bZhaoHunBusy.
void UIPlayerAttributeLogic::onVisibleDemonpotResult(bool show) {
    if (m_pDemonPotResult) {
        // Moving the window out empties the member before the teardown starts, while the local
        // reference keeps the object valid for the calls below.
        engine::RefPtr<UIDemonPotResult> window = std::move(m_pDemonPotResult);
        // A press of the window's own buttons is still running in it.
        keepUntilFrameEnd({window.get()});
        window->setIsClickAndVisible(false, true);
        window->removeFromParent();
        m_bZhaoHunBusy = false;
    }
    if (!show)
        return;
    UIMain_0316* hud = UIMain_0316::getInstance();
    auto* window = dynamic_cast<UIDemonPotResult*>(CCBLoader::GetMe()->GetNode(kResultLayout, this));
    if (!window || !hud) {
        engine::logAt(engine::LogLevel::Warning, "summons result layout %s did not load", kResultLayout);
        return;
    }
    m_pDemonPotResult = window;
    window->setUIPlayerAttributeLogic(this);
    hud->addChild(window);
    window->centerToParentWindow();
    window->setIsClickAndVisible(true, true);
    // In one-key mode the window stays until the next cycle replaces it.
    if (m_bOneKeyRunning)
        for (CCSpriteButton* button :
             {window->getDemonPotResultCloseBtn(), window->getDemonPotResultSureBtn()})
            if (button)
                button->setEnabled(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_DemonPotResultCloseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_DemonPotResultCloseBtn");
    onVisibleDemonpotResult(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_DemonPotResultSureBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_DemonPotResultSureBtn");
    onVisibleDemonpotResult(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunYJLYBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIZhaohunYJLYBtn");
    // Refuses while a single summons is under way, which has set m_nOneKeyStarted to 0 and
    // m_bZhaoHunBusy to true.
    if (m_nOneKeyStarted == 0 && m_bZhaoHunBusy)
        return;
    m_nOneKeyStarted = 1;
    if (UIPlayerAttribute06* page = m_pUIPlayerAttribute06) {
        setShown(page->m_pUIZhaohunYJLYBtn.get(), false);
        setShown(page->m_pUIZhaohunYJLYStopBtn.get(), true);
    }
    // Running from the first summons on, so that its request is the one-key one.
    m_bOneKeyRunning = true;
    multiDemon();
}

// Runs one cycle of the one-key mode: press, wait 5 s, then multiDemonOneTimeUnlock decides
// whether to come back here. With fewer than 5 points the mode ends and the start button returns.
void UIPlayerAttributeLogic::multiDemon() {
    UIPlayerAttribute06* page = m_pUIPlayerAttribute06;
    if (!page)
        return;
    if (soulPoints() < kSummonCost) {
        m_bOneKeyRunning = false;
        setShown(page->m_pUIZhaohunYJLYBtn.get(), true);
        setShown(page->m_pUIZhaohunYJLYStopBtn.get(), false);
        return;
    }
    onClickButtonCallBack_UIZhaohunBtn01(nullptr, engine::kControlEventTouchUpInside);
    // The timer runs on the page and not on the button, because the press handler and
    // ZhaoHunAniover stop the button's actions and would cancel the cycle with them.
    page->runAction(engine::Sequence::create(
        engine::DelayTime::create(kOneKeyCycle),
        engine::CallFunc::create(this, &UIPlayerAttributeLogic::multiDemonOneTimeUnlock)));
}

void UIPlayerAttributeLogic::multiDemonOneTimeUnlock() {
    engine::log("one recycle over");
    if (m_bResultArrived) {
        // Closing the window clears m_bZhaoHunBusy. If multiDemon came first, its press would be
        // turned away as busy and no new summons would start.
        onVisibleDemonpotResult(false);
        multiDemon();
        return;
    }
    // No reply was marked within the cycle, so the mode ends here instead of sending further
    // requests.
    m_bOneKeyRunning = false;
    if (UIPlayerAttribute06* page = m_pUIPlayerAttribute06) {
        setShown(page->m_pUIZhaohunYJLYBtn.get(), true);
        setShown(page->m_pUIZhaohunYJLYStopBtn.get(), false);
    }
}

// Also called by hideOrShowAttribute when the window closes, so it must work with no summons
// running. A request already sent is not taken back: a summons reply that comes later opens a
// window whose buttons work, since the mode is off by then.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunYJLYStopBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIZhaohunYJLYStopBtn");
    m_bZhaoHunBusy = false;
    m_bOneKeyRunning = false;
    if (UIPlayerAttribute06* page = m_pUIPlayerAttribute06) {
        stopActions(page);
        stopActions(page->m_pUIZhaohunBtn01.get());
        stopActions(page->m_pTigerIcon.get());
        setShown(page->m_pTigerIcon.get(), false);
        setShown(page->m_pUIZhaohunYJLYStopBtn.get(), false);
        setShown(page->m_pUIZhaohunYJLYBtn.get(), true);
    }
    removePotEffect(m_pChargeEffect);
    removePotEffect(m_pReleaseEffect);
    // A one-key result window has its buttons disabled: stopping closes it.
    onVisibleDemonpotResult(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunGWTJBtn(engine::Ref*, engine::ControlEvent) {
    // The event is raised before the window is hidden, because hiding drops the window, which may
    // hold the last reference to this logic.
    raise(kOpenCodexEvent);
    hideOrShowAttribute(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunYDHSBtn(engine::Ref*, engine::ControlEvent) {
    raise(kOpenBlackMarketEvent);
    hideOrShowAttribute(false);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunYJTJBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGRefingmonsterpotYijian packet;
    SocketOutputStream::SendPacket(&packet);
}
