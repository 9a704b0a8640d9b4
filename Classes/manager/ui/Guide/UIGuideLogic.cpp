/*
 * Runs the new-player guide from one shared controller that tracks a current step and the highest
 * step saved. An accepted task or a new item sets flags in the shared player data, moves the step
 * and shows a popup; the popup's button, pressed or fired by its own timer, sends an icon flying
 * to a HUD button, and the landing starts the follow-up guide. The first-login cover works apart
 * from this, as a chain of states with one timer between them. Overlays come from the registry by
 * key and go on and off the HUD through addGray and removeGray. The HUD can be absent or replaced,
 * so it is looked up again before use.
 */
#include "manager/ui/Guide/UIGuideLogic.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "manager/UIManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuide.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/Guide/UISkillGuide.h"
#include "manager/ui/UIMainBagCells.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

// The one controller, created on demand by getInstance and released by purgeSharedGuideLogic.
// Callbacks that may run late ask hasInstance first, because getInstance would build a new
// controller.
UIGuideLogic* s_pGuide = nullptr;

// The controller's steps that other code moves it to or checks.
constexpr GUIDE_STEP kNoGuide = -1;
constexpr GUIDE_STEP kFirstLogin = 0;
constexpr GUIDE_STEP kFirstLoginDone = 1;
constexpr GUIDE_STEP kWeaponCompared = 3;
constexpr GUIDE_STEP kWeaponEquipped = 4;
constexpr GUIDE_STEP kFirstSkill = 5;
constexpr GUIDE_STEP kFirstSkillConfirmed = 6;
constexpr GUIDE_STEP kSkillBookUsed = 7;
constexpr GUIDE_STEP kFirstWeapon = 15;
constexpr GUIDE_STEP kRealmOpened = 17;
constexpr GUIDE_STEP kRealmRisen = 18;
constexpr GUIDE_STEP kShopGuide = 19;
constexpr GUIDE_STEP kShopUsed = 20;
constexpr GUIDE_STEP kMountLevelUp = 23;
constexpr GUIDE_STEP kMountUpgraded = 24;
constexpr GUIDE_STEP kGuildOpened = 25;
constexpr GUIDE_STEP kFriendAdded = 26;
constexpr GUIDE_STEP kSocialShownAbove = 24;
// init treats this step apart: it compares for equality and then leaves both popup flags at false.
constexpr GUIDE_STEP kPopupsKept = 29;

constexpr int kFirstWeaponItem = 112111;
constexpr int kShopNpc = 1893;
constexpr int kShopTask = 139;
constexpr int kShopKey = 139;
constexpr int kArrowIgnoredNpc = 1883;
// Inclusive: a level 19 player still gets the arrow, a level 20 player does not.
constexpr int kArrowMaxLevel = 19;
constexpr int kDemonPotTask = 120;
constexpr int kGray115Key = 115;
constexpr int kGray117Key = 117;
constexpr int kTask911Key = 911;

// The HUD's numbered buttons of setUIButtionShowOrHide.
constexpr int kDemonPotIcon = 1;
constexpr int kGameplayIcon = 3;
// Quick-button indices the layout hides buttons as.
constexpr int kMountQuickIndex = 3;
constexpr int kGuildQuickIndex = 6;
constexpr int kStrengthenQuickIndex = 7;

constexpr GUIDE_STEP kDemonPotOpened = 9;
constexpr GUIDE_STEP kStrengthenOpened = 10;
constexpr GUIDE_STEP kArenaGuide = 21;
constexpr GUIDE_STEP kArenaDone = 22;

// Overlay keys the popups and task openings start steps under.
constexpr int kRealmKey = 902;
constexpr int kMountKey = 900;
constexpr int kStrengthenKey = 140;
constexpr int kDailyGameplayKey = 131;
constexpr int kTask909Key = 909;
constexpr int kTask910Key = 910;
constexpr int kArenaKey = 177;
constexpr int kRiseOrderKey = 950;
constexpr int kQuickButton3Task = 122;

// The first-login cover.
constexpr float kStateSeconds = 10;
constexpr const char* kStartSequence = "UIGN05_01";
constexpr const char* kJumpSequence = "UIGN02_01";
// A child with this tag on the cover's click node keeps the jump state from starting.
constexpr int kClickMarkTag = 999;
constexpr int kWelcomeText = 100001;
constexpr int kJumpText = 100003;
constexpr int kAfterJumpText = 100004;
constexpr int kLastText = 100005;

// The popups: kinds, waits, the flight.
constexpr int kFirstSystemKind = 3;
constexpr int kLastSystemKind = 15;
constexpr int kGuildKind = 3;
constexpr int kMountButtonKind = 5;
constexpr int kDemonPotKind = 6;
constexpr int kStrengthenKind = 8;
constexpr int kGameplayKind = 9;
constexpr int kBlackMarketKind = 11;
constexpr float kShortPopupSeconds = 2.5f;
constexpr float kPopupSeconds = 3.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kIconTolerance = 0.5f;
constexpr int kSkill115Text = 100006;
constexpr int kSkillText = 100007;
// Tags of the flying skill icon. They decide which skill slot it flies to: 153 goes to
// m_pKillFuction3, any other tag to m_pKillFuction2.
constexpr int kSkill115Tag = 115;
constexpr int kSkillTag = 153;

constexpr int kFortuneEvent = 400;
constexpr int kBlackMarketEvent = 415;
constexpr int kStopTaskAI = 170;
constexpr int kRunTaskAI = 169;
constexpr int kHideRewardLayer = 418;
constexpr int kShowRewardLayer = 417;

// Accepts null because a layout member may be unbound, which lets callers pass members without
// testing them.
template <class T> void setShown(T* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace

// ---- Lifecycle ----

UIGuideLogic* UIGuideLogic::getInstance() {
    if (!s_pGuide) {
        auto* guide = new (std::nothrow) UIGuideLogic();
        if (!guide)
            return nullptr;
        // The pointer is stored before init runs, so a getInstance call made while init loads its
        // layouts finds this object instead of building a second one.
        s_pGuide = guide;
        guide->init(kNoGuide);
    }
    return s_pGuide;
}

void UIGuideLogic::purgeSharedGuideLogic() {
    // The pointer is cleared before the release, so hasInstance already answers false while the
    // destructor runs. A later getInstance starts over with a new controller at step -1.
    UIGuideLogic* guide = s_pGuide;
    s_pGuide = nullptr;
    if (guide)
        guide->release();
}

bool UIGuideLogic::hasInstance() {
    return s_pGuide != nullptr;
}

// The arrow and the gray layer are children of HUD or overlay nodes, which would keep them on
// screen after the controller lets go, so both are detached first. The sheet's frames go last,
// once the arrow has been dropped.
UIGuideLogic::~UIGuideLogic() {
    if (arrowSprite && arrowSprite->getParent())
        arrowSprite->removeFromParent();
    arrowSprite.reset();
    reviseLogic.reset();
    if (grayLayer)
        grayLayer->clearParent();
    grayLayer.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

// Can run again on a live controller. The flags and steps start over, while the arrow, the gray
// layer and, except at step 0, the overlay registry are reused rather than built again.
bool UIGuideLogic::init(GUIDE_STEP step) {
    socialPopupShown = realmPopupShown = shopGuideStarted = false;
    skill115Used = demonPotGuideDone = task902Done = collectGuideDone = false;
    mountAdvanceShown = mountButtonShown = false;
    bagPosition = 0;
    itemId = 0;
    if (grayLayer)
        grayLayer->clearParent();

    // Both steps are set directly and not through saveProgress, which refuses to go down; this is
    // how a new start can lower the highest step.
    currentStep = highestStep = step;
    layer();

    if (!grayLayer)
        grayLayer = UIGuideGrayLayer::createGrayLayer();

    // The sheet has to be in the frame cache before sprites are made from its frames. The arrow
    // starts hidden until setGuideArrowsVisible shows it.
    if (!arrowSprite) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        arrowSprite = engine::Sprite::create();
        if (arrowSprite) {
            arrowSprite->setFlipX(true);
            arrowSprite->setVisible(false);
        }
    }

    // Restores from the step which popups are already behind the player. Step 25 or 26 marks the
    // guild popup as shown, while step 24 does not because the comparison is strict. The realm
    // popup follows its saved flag instead, so a realm opened earlier is not announced again.
    if (step != kPopupsKept) {
        if (step > kSocialShownAbove)
            socialPopupShown = true;
        realmPopupShown = DataManager::getInstance()->realmOpened;
    }

    // Step 0 starts a new player's guide: every overlay is loaded afresh.
    if (step == kFirstLogin)
        reviseLogic.reset();
    if (!reviseLogic)
        reviseLogic = GuideReviseLogic::create();
    return true;
}

void UIGuideLogic::OnReset() {
    // The pointer doubles as the sign that the cover is up. It is cleared after the removal so
    // that startGuiding can raise the cover again at step 0.
    if (!firstLoginCover)
        return;
    UIManager::getInstance()->removeUI(firstLoginCover, true);
    firstLoginCover = nullptr;
}

void UIGuideLogic::onExit() {
    if (!firstLoginCover)
        return;
    // Goes through removeGray rather than a plain removal, so that the HUD dialog and the
    // guideCoverShown flag are put back as well.
    removeGray(kFirstLoginKey);
    firstLoginCover = nullptr;
}

UIMain_0316* UIGuideLogic::layer() {
    // Refreshes hudLayer on each call. The stored pointer is only as current as the last call, so
    // code that reads hudLayer directly calls layer or hud just before.
    hudLayer = UIMain_0316::getExistingInstance();
    return hudLayer;
}

UIMainLogic* UIGuideLogic::hud() {
    UIMain_0316* main = layer();
    return main ? main->getUIMainLogic() : nullptr;
}

bool UIGuideLogic::guideOff() const {
    return DataManager::getInstance()->guideOff;
}

// ---- Steps ----

void UIGuideLogic::saveProgress(GUIDE_STEP step) {
    // Steps only go up here: with a highest step of 23, saving 19 changes nothing. An equal step
    // is accepted and sets currentStep again, which matters because confirmStep moves currentStep
    // without touching highestStep.
    if (step < highestStep)
        return;
    currentStep = highestStep = step;
}

namespace {
// Moves the step only when it stands exactly at the expected one. Equipping a weapon turns step 3
// into 4, but at step 5 the same call does nothing, so a late or repeated confirmation cannot pull
// the guide back.
void confirmStep(GUIDE_STEP& current, GUIDE_STEP at, GUIDE_STEP becomes) {
    if (current == at)
        current = becomes;
}
} // namespace

void UIGuideLogic::saveEquipWeaponProgress() {
    if (!guideOff())
        confirmStep(currentStep, kWeaponCompared, kWeaponEquipped);
}

void UIGuideLogic::saveXIUWEIJINGJIEProgress() {
    if (!guideOff())
        confirmStep(currentStep, kRealmOpened, kRealmRisen);
}

void UIGuideLogic::saveShopProgress() {
    if (!guideOff())
        confirmStep(currentStep, kShopGuide, kShopUsed);
}

void UIGuideLogic::saveHorseProgress() {
    if (!guideOff())
        confirmStep(currentStep, kMountLevelUp, kMountUpgraded);
}

void UIGuideLogic::saveSocialProgress() {
    if (!guideOff())
        confirmStep(currentStep, kGuildOpened, kFriendAdded);
}

// ---- The arrow ----

void UIGuideLogic::setGuideArrowsVisible(bool visible) {
    if (arrowSprite)
        arrowSprite->setVisible(visible);
}

bool UIGuideLogic::getGuideArrowsVisible() const {
    return arrowSprite && arrowSprite->isVisible();
}

// Takes the arrow off its old place first, then attaches it only for a known player of level 19 or
// below. A null parent is therefore a way to remove the arrow. Visibility is separate and stays as
// it was.
void UIGuideLogic::moveArrowTo(engine::Node* parent) {
    if (!arrowSprite)
        return;
    if (arrowSprite->getParent())
        UIManager::getInstance()->removeUI(arrowSprite.get(), true);
    const PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    if (parent && own && own->m_nLevel <= kArrowMaxLevel)
        UIManager::getInstance()->addUI(parent, arrowSprite.get());
}

void UIGuideLogic::showArrowsToNPCShop_LINGYUZHI(engine::Node* node) {
    if (guideOff() || currentStep != kShopGuide)
        return;
    moveArrowTo(node);
}

void UIGuideLogic::setGuideArrowsPositionFromNpcDialog(engine::Node* node, int npcId) {
    if (guideOff() || npcId == kArrowIgnoredNpc)
        return;
    // The arrow is moved only for the NPC the task AI is currently heading for; a dialog with
    // another NPC leaves it where it is.
    if (TaskAI::getInstance()->getCurrentNPCID() != npcId)
        return;
    moveArrowTo(node ? node->getParent() : nullptr);
}

void UIGuideLogic::setArrowsPositionToTaskListIndex1Button(engine::Node* node, int npcId) {
    if (guideOff())
        return;
    // The shop task gets a guide instead of an arrow. The task list can call this repeatedly, so
    // shopGuideStarted lets the guide start once per init, and later calls return without moving
    // the arrow.
    if (npcId == kShopNpc && TaskAI::getInstance()->getCurrentTaskID() == kShopTask) {
        if (!shopGuideStarted) {
            shopGuideStarted = true;
            saveProgress(kShopGuide);
            setTask138(1, kShopKey);
        }
        return;
    }
    moveArrowTo(node ? node->getParent() : nullptr);
}

// ---- The HUD ----

void UIGuideLogic::initGraySprites() {
    // hud must run before hudLayer is read, since it is the call that refreshes it.
    UIMainLogic* logic = hud();
    UIMain_0316* main = hudLayer;
    DataManager* state = DataManager::getInstance();
    // Without a HUD the layout is kept, not lost: the HUD lays itself out by the record once built.
    state->guideLayoutWaiting = !logic || !main;
    if (state->guideLayoutWaiting)
        return;
    logic->resetQuickButtonPosition();
    logic->hideBangpaiButton();

    // The quick button and the separate horse button exclude each other: once the mount is open
    // the quick button stands in for the horse button, and until then neither is shown.
    if (state->mountOpened) {
        setShown(main->m_pquickbutton4.get(), true);
        setShown(main->m_phorsebutton.get(), false);
    } else {
        logic->hideQuickButton(main->m_pquickbutton4.get(), kMountQuickIndex);
        logic->hideHorseButton();
    }
    if (state->guildOpened)
        setShown(main->m_pquickbuttonBangPai.get(), true);
    else
        logic->hideQuickButton(main->m_pquickbuttonBangPai.get(), kGuildQuickIndex);
    if (state->strengthenOpened)
        setShown(main->m_pquickbutton8.get(), true);
    else
        logic->hideQuickButton(main->m_pquickbutton8.get(), kStrengthenQuickIndex);
    // There is no hiding branch here: while the flag is off, the button is left as it is.
    if (state->quickButton3Opened)
        setShown(main->m_pquickbutton3.get(), true);

    logic->setUIButtionShowOrHide(kDemonPotIcon, state->demonPotOpened);
    logic->setUIButtionShowOrHide(kGameplayIcon, state->instanceOpened);
    if (!state->mountOpened)
        state->mountClosedMark = true;
    setShown(main->m_pUIRiseOrderBtn.get(), state->riseOrderOpened);
}

void UIGuideLogic::grayGuide(int step, int key) {
    if (guideOff())
        return;
    if (UIMainLogic* logic = hud())
        logic->setDialogTo2000();
    // Only keys 115 and 117 have a step to start here. For another key the call does no more than
    // move the HUD dialog.
    if (key == kGray115Key)
        setGray115(step);
    else if (key == kGray117Key)
        setGray117(step);
}

// ---- Overlays ----

engine::Node* UIGuideLogic::addGray(int /*step*/, int key) {
    // Gives null when the registry has no overlay under the key or there is no HUD, and in both
    // cases the guideCoverShown flag is left alone. The step has no influence on which overlay is
    // chosen.
    engine::Node* overlay = reviseLogic ? reviseLogic->getGrayGuide(key) : nullptr;
    UIMain_0316* main = layer();
    if (!overlay || !main)
        return nullptr;
    // The overlay may still hang under an earlier parent. It is detached before being added again
    // because a node can have one parent only, and the hold keeps it alive across the move.
    engine::RefPtr<engine::Node> hold(overlay);
    if (overlay->getParent())
        overlay->removeFromParent();
    DataManager::getInstance()->guideCoverShown = true;
    UIManager::getInstance()->addUITop(main, overlay, true);
    return overlay;
}

// Takes the overlay off the screen but leaves it in the registry, so addGray can show it again
// under the same key. The HUD dialog, the gray strips and the left layer are restored even when no
// overlay is kept under the key.
void UIGuideLogic::removeGray(int key) {
    UIMainLogic* logic = hud();
    if (logic)
        logic->reSetDialogBack();
    if (engine::Node* overlay = reviseLogic ? reviseLogic->getGrayGuide(key) : nullptr) {
        DataManager::getInstance()->guideCoverShown = false;
        UIManager::getInstance()->removeUITop(overlay, true, true);
    }
    if (grayLayer)
        grayLayer->clearParent();
    if (logic)
        logic->openLeftLayer_guide();
}

void UIGuideLogic::showChildNode(engine::Node* node) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    if (!parent) {
        ENGINE_CHECK_LINE();
        return;
    }
    // Makes this node the one visible child of its parent, which is how one step layer replaces
    // another. With siblings a, b and c, passing b hides a and c, so anything that must stay
    // visible has to live outside that parent.
    node->setVisible(true);
    engine::Array* children = parent->getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<engine::Node*>(children->objectAtIndex(i));
        if (!child)
            break;
        if (child != node)
            child->setVisible(false);
    }
}

// ---- The first-login guide ----

void UIGuideLogic::startGuiding() {
    if (guideOff())
        return;
    // Step 0 without a cover raises the cover, and step 1 hands control back by restarting the
    // task AI and showing the reward layer. At other steps, or with the cover already up, the call
    // does nothing.
    if (currentStep == kFirstLogin && !firstLoginCover) {
        Events::EventInterface::ExecuteCallbackEvent(kHideRewardLayer);
        firstLoginCover = addGray(currentStep, kFirstLoginKey);
        if (!firstLoginCover)
            return;
        // Centres the cover: with half a screen width of 400 and a cover 600 wide, x becomes 400 -
        // 300 = 100.
        const engine::Size size = firstLoginCover->getContentSize();
        firstLoginCover->setPosition(engine::Point(Utils::getGameLogicHalfW() - size.width / 2,
                                                   Utils::getGameLogicHalfH() - size.height / 2));
        setGuideNewLayerToWelcomeState();
        // Progress is reported to the server only after the cover is really up.
        Packets::CGServerSaveNames progress;
        progress.m_strProgress = kFirstProgress;
        SocketOutputStream::SendPacket(&progress);
    } else if (currentStep == kFirstLoginDone) {
        Events::EventInterface::ExecuteCallbackEvent(kRunTaskAI);
        Events::EventInterface::ExecuteCallbackEvent(kShowRewardLayer);
    }
}

namespace {
// Null when there is no cover or when it is of another class. The state methods test this first,
// so they are harmless once the cover has gone.
UIGuideNew* coverOf(engine::Node* cover) {
    return dynamic_cast<UIGuideNew*>(cover);
}
// Scale serves as the on and off switch for the cover's layers: 0 hides a layer and 1 brings it
// back.
void setScale(engine::Node* node, float scale) {
    if (node)
        node->setScale(scale);
}
void setText(engine::LabelTTF* label, int textId) {
    if (label)
        label->setString(Language::GetText(textId));
}
} // namespace

// Gives the cover a single timer, found by its tag. Starting one stops the one before, so a state
// left early by a press cannot be overridden by its own late timer. Left alone, the jump state
// passes through playerJumpCallBack and the next state to the start state in three waits of 10
// seconds, 30 in all.
void UIGuideLogic::runStateTimer(void (UIGuideLogic::*state)()) {
    if (!firstLoginCover)
        return;
    firstLoginCover->stopActionByTag(kStateTimerTag);
    engine::Action* timer =
        engine::Sequence::create(engine::DelayTime::create(kStateSeconds), engine::CallFunc::create([state] {
                                     // The timer keeps the state's method and not the controller.
                                     // If the controller has been purged meanwhile, the callback
                                     // does nothing instead of creating a new one.
                                     if (UIGuideLogic::hasInstance())
                                         (UIGuideLogic::getInstance()->*state)();
                                 }));
    timer->setTag(kStateTimerTag);
    firstLoginCover->runAction(timer);
}

void UIGuideLogic::highlightOnCover(engine::Node* node) {
    // The strips are measured in the coordinates of the node's parent, so the gray layer has to
    // become a child of that same parent.
    if (grayLayer && node)
        grayLayer->reset(node, node->getParent());
}

void UIGuideLogic::setGuideNewLayerToWelcomeState() {
    UIGuideNew* cover = coverOf(firstLoginCover);
    if (!cover)
        return;
    // The task AI is stopped while the cover is up. It runs again from startGuiding, once the step
    // has become 1.
    Events::EventInterface::ExecuteCallbackEvent(kStopTaskAI);
    setScale(cover->m_pLayer0.get(), 1);
    setShown(cover->m_pLayer0.get(), true);
    setScale(cover->m_pLayer5.get(), 0);
    setText(cover->m_pUIXinshoutx0.get(), kWelcomeText);
    runStateTimer(&UIGuideLogic::setGuideNewLayerToStartState);
}

void UIGuideLogic::setGuideNewLayerToStartState() {
    UIGuideNew* cover = coverOf(firstLoginCover);
    if (!cover)
        return;
    // This state waits for the player and has no timer of its own. A press can lead here before
    // the 10 seconds are over, and the pending timer would then run the state a second time.
    cover->stopActionByTag(kStateTimerTag);
    setScale(cover->m_pLayer0.get(), 0);
    setScale(cover->m_pLayer5.get(), 1);
    setShown(cover->m_pLayer5.get(), true);
    if (UIMainLogic* logic = hud())
        logic->onClickButtonCallBack_shensuobtn1(nullptr, engine::kControlEventTouchUpInside);
    // The timeline is kept under the same key as the cover's overlay. If there is none, the state
    // is still entered, only without the animation.
    if (engine::LayoutAnimationManager* timeline =
            reviseLogic ? reviseLogic->getAnimationManager(kFirstLoginKey) : nullptr)
        timeline->runSequenceNamed(kStartSequence);
    highlightOnCover(cover->m_pXinshou0503.get());
}

void UIGuideLogic::setGuideNewLayerToJumpState() {
    UIGuideNew* cover = coverOf(firstLoginCover);
    if (!cover)
        return;
    engine::Node* click = cover->m_pUIbtnClick02.get();
    if (click && click->getChildByTag(kClickMarkTag))
        return;
    setScale(cover->m_pLayer0.get(), 0);
    setText(cover->m_pUIXinshoutx02.get(), kJumpText);
    runStateTimer(&UIGuideLogic::playerJumpCallBack);
    if (engine::LayoutAnimationManager* timeline =
            reviseLogic ? reviseLogic->getAnimationManager(kFirstLoginKey) : nullptr)
        timeline->runSequenceNamed(kJumpSequence);
    highlightOnCover(cover->m_pLayer2Btn01.get());
}

// Reached both from a completed jump and from the jump state's timer, so the guide goes on even if
// the player never jumps.
void UIGuideLogic::playerJumpCallBack() {
    UIGuideNew* cover = coverOf(firstLoginCover);
    if (!cover)
        return;
    setScale(cover->m_pLayer0.get(), 0);
    setText(cover->m_pUIXinshoutx03.get(), kAfterJumpText);
    runStateTimer(&UIGuideLogic::setGuideNewLayerToNextState);
    highlightOnCover(cover->m_pUIXinshouNext.get());
}

void UIGuideLogic::setGuideNewLayerToNextState() {
    UIGuideNew* cover = coverOf(firstLoginCover);
    if (!cover)
        return;
    setScale(cover->m_pLayer0.get(), 0);
    setText(cover->m_pUIXinshoutx04.get(), kLastText);
    runStateTimer(&UIGuideLogic::setGuideNewLayerToStartState);
    highlightOnCover(cover->m_pUIXinshouStart.get());
}

void UIGuideLogic::fristWalk() {
    setGuideNewLayerToJumpState();
}

void UIGuideLogic::onClickButtonCallBack_Xinshou0(engine::Ref*, engine::ControlEvent) {
    setGuideNewLayerToStartState();
}

void UIGuideLogic::onClickButtonCallBack_UIXinshouStart(engine::Ref*, engine::ControlEvent) {
    setGuideNewLayerToStartState();
}

void UIGuideLogic::onClickButtonCallBack_UIXinshouNext(engine::Ref*, engine::ControlEvent) {
    setGuideNewLayerToNextState();
}

void UIGuideLogic::onClickButtonCallBack_Layer01Btn01(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    // The same button moves the player at any step, but it advances the cover to the jump state
    // only during step 0.
    if (currentStep == kFirstLogin)
        fristWalk();
    // The button's own position is handed to the map as the place to walk to.
    if (GameMap* map = GameMap::getExistingInstance())
        map->movePlayerTo(button->getPosition());
}

void UIGuideLogic::onClickButtonCallBack_Layer2Btn01(engine::Ref*, engine::ControlEvent event) {
    // The jump needs a drag first: dragging inside the button arms it, and the next event of
    // another kind performs it. A plain tap without a drag is ignored.
    if (event == engine::kControlEventTouchDragInside) {
        jumpArmed = true;
        return;
    }
    if (!jumpArmed)
        return;
    if (GameMap* map = GameMap::getExistingInstance())
        map->guideJumpPlayerTo();
    playerJumpCallBack();
}

void UIGuideLogic::onClickButtonCallBack_Xinshou0503(engine::Ref*, engine::ControlEvent) {
    if (firstLoginCover) {
        firstLoginCover->stopActionByTag(kStateTimerTag);
        removeGray(kFirstLoginKey);
        firstLoginCover = nullptr;
    }
    // Saving step 1 before calling startGuiding makes that call take its second branch, which
    // restarts the task AI and shows the reward layer. With step 0 still current it would raise
    // the cover again, since the pointer has just been cleared.
    saveProgress(kFirstLoginDone);
    startGuiding();
}

// ---- New-system popups and the first items ----

engine::Node* UIGuideLogic::loadResLayer(const char* layout, engine::Ref* owner) {
    engine::Node* node = CCBLoader::GetMe()->GetNode(std::string(layout) + ".ccbi", owner);
    if (!node)
        engine::log("UIGuideLogic: no layout %s", layout);
    return node;
}

namespace {

// What the popups do before they show and when their icon lands.
enum class PopupAction {
    RunTaskAI,
    StopTaskAI,
    StopPlayer,
    DialogBack,
    ShowGuildButton,
    ClearRealmDone,
    RealmGuide,
    ShowDemonPotIcon,
    MountGuide,
    SlideMountButton,
    OpenStrengthen,
    SlideStrengthenButton,
    StrengthenGuide,
    ShowGameplayIcon,
    DailyGameplayGuide,
    FortuneWindow,
    BlackMarket,
    WingGuide,
    OpenFaBao,
    TreasureGuide,
    ShowMountQuickButton,
    MountStep,
};

// One popup and its effects. The before list runs ahead of the popup and the landing list when its
// icon arrives. The afterShowing list is not walked: showPopup only tests whether it is empty and,
// if not, stops the player, so a different action placed there would not run.
struct PopupKind {
    // Also travels as a tag, first on the popup's button and then on the flying icon, so it has to
    // be unique among the rows.
    int kind;
    int text;
    const char* icon;
    std::vector<PopupAction> before;
    std::vector<PopupAction> afterShowing;
    std::vector<PopupAction> landing;
};

using A = PopupAction;
// The actions of a list run from first to last, so their order in a row counts. Kind 4, for
// example, clears the finished flag of the realm guide before it starts that guide.
const std::vector<PopupKind>& popupKinds() {
    static const std::vector<PopupKind> rows = {
        {3,
         7033,
         "UI_n_MainFunctionIcon_Bangpai01.png",
         {A::StopTaskAI, A::StopPlayer},
         {},
         {A::ShowGuildButton, A::RunTaskAI, A::DialogBack}},
        {4, 7028, "UI_n_MainFunctionIcon_Renwu01.png", {}, {}, {A::ClearRealmDone, A::RealmGuide}},
        {6, 100028, "UI_n_RightTopIcon_Lianyaohu03.png", {}, {}, {A::ShowDemonPotIcon}},
        {7,
         100032,
         "UI_n_MainFunctionIcon_Zuoqi01.png",
         {A::StopTaskAI, A::StopPlayer},
         {},
         {A::MountGuide, A::SlideMountButton}},
        {8,
         100315,
         "UI_n_MainFunctionIcon_Qianghua01.png",
         {A::OpenStrengthen, A::StopTaskAI, A::StopPlayer},
         {},
         {A::SlideStrengthenButton, A::StrengthenGuide}},
        {9, 100180, "UI_n_RightTopIcon_Wanfa01.png", {}, {}, {A::ShowGameplayIcon, A::DailyGameplayGuide}},
        {10, 100183, "ui_suanmingicon_01.png", {}, {A::StopPlayer}, {A::FortuneWindow, A::DialogBack}},
        {11, 100182, "ui_yaodanheishiicon_01.png", {}, {A::StopPlayer}, {A::BlackMarket, A::DialogBack}},
        {12, 100313, "UI_YindaoIco_fuben2.png", {}, {}, {A::DialogBack, A::RunTaskAI}},
        {13, 100314, "UI_YindaoIco_fuben3.png", {}, {}, {A::DialogBack, A::RunTaskAI}},
        {14,
         100312,
         "UI_YindaoIco_lingyi.png",
         {A::StopTaskAI, A::StopPlayer},
         {},
         {A::DialogBack, A::WingGuide}},
        {15, 100311, "UI_YindaoIco_fabao.png", {A::OpenFaBao}, {}, {A::DialogBack, A::TreasureGuide}},
        // The mount button's icon (a confirm with tag 5) has no popup of its own.
        {5, 0, nullptr, {}, {}, {A::ShowMountQuickButton, A::MountStep}},
    };
    return rows;
}

// Null for a number without a row, such as 0, which gives an icon that lands without any effect.
const PopupKind* popupKind(int kind) {
    for (const PopupKind& row : popupKinds())
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// Where a confirmed popup's icon flies, by the popup button's tag.
engine::Node* flightTarget(UIMain_0316& main, int tag) {
    // Several kinds share a landing place: 4, 14 and 15 go to quick button 1, and 9 to 13 go to
    // the play tips. A tag without a case gives null, and flyIcon then starts no flight.
    switch (tag) {
    case 3:
        return main.m_pquickbuttonBangPai.get();
    case 4:
    case 14:
    case 15:
        return main.m_pquickbutton1.get();
    case 5:
        return main.m_phorsebutton.get();
    case 6:
        return main.m_pRefiningmonsterpotTips.get();
    case 7:
        return main.m_pquickbutton4.get();
    case 8:
        return main.m_pquickbutton8.get();
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return main.m_pPlayTips.get();
    default:
        return nullptr;
    }
}

// The popup a popup button belongs to.
UISkillGuide* popupOf(engine::Node* node) {
    // Walks up from the node itself to the nearest enclosing popup, so the depth of the button
    // inside the layout does not matter.
    for (; node; node = node->getParent())
        if (auto* popup = dynamic_cast<UISkillGuide*>(node))
            return popup;
    return nullptr;
}

} // namespace

void UIGuideLogic::runPopupActions(int kind, bool landing) {
    const PopupKind* row = popupKind(kind);
    if (!row)
        return;
    UIMainLogic* logic = hud();
    UIMain_0316* main = hudLayer;
    DataManager* state = DataManager::getInstance();
    GameMap* map = GameMap::getExistingInstance();
    // Actions that need the HUD or the map are skipped when it is absent, while the others in the
    // same list still run.
    for (PopupAction action : landing ? row->landing : row->before) {
        switch (action) {
        case A::RunTaskAI:
            Events::EventInterface::ExecuteCallbackEvent(kRunTaskAI);
            break;
        case A::StopTaskAI:
            Events::EventInterface::ExecuteCallbackEvent(kStopTaskAI);
            break;
        case A::StopPlayer:
            if (map)
                map->setStopPlayerMove();
            break;
        case A::DialogBack:
            if (logic)
                logic->reSetDialogBack();
            break;
        case A::ShowGuildButton:
            if (main)
                setShown(main->m_pquickbuttonBangPai.get(), true);
            break;
        case A::ClearRealmDone:
            task902Done = false;
            break;
        case A::RealmGuide:
            setTask902(1, kRealmKey);
            break;
        case A::ShowDemonPotIcon:
            if (logic)
                logic->setUIButtionShowOrHide(kDemonPotIcon, true);
            break;
        case A::MountGuide:
            // The mount guides of tasks 900 and 901 both use key 900, because the registry keeps
            // the task-901 overlay under it.
            setTask901(1, kMountKey);
            break;
        case A::SlideMountButton:
            if (logic && main)
                logic->actionShowQucikButton(main->m_pquickbutton4.get(), kMountQuickIndex, kSlideSeconds);
            break;
        case A::OpenStrengthen:
            // The flag is set regardless of the step, whereas saveProgress ignores step 10 once a
            // higher one has been saved.
            state->strengthenOpened = true;
            saveProgress(kStrengthenOpened);
            if (logic)
                logic->openAction(true);
            break;
        case A::SlideStrengthenButton:
            if (logic && main)
                logic->actionShowQucikButton(main->m_pquickbutton8.get(), kStrengthenQuickIndex,
                                             kSlideSeconds);
            break;
        case A::StrengthenGuide:
            // Starts at step 2, unlike the other guides started from this switch, which begin at
            // step 1.
            setTask140(2, kStrengthenKey);
            break;
        case A::ShowGameplayIcon:
            if (logic)
                logic->setUIButtionShowOrHide(kGameplayIcon, true);
            break;
        case A::DailyGameplayGuide:
            setTask2011(1, kDailyGameplayKey);
            break;
        case A::FortuneWindow:
            Events::EventInterface::ExecuteCallbackEvent(kFortuneEvent);
            break;
        case A::BlackMarket:
            Events::EventInterface::ExecuteCallbackEvent(kBlackMarketEvent);
            break;
        case A::WingGuide:
            setTask_wing(1);
            break;
        case A::OpenFaBao:
            state->faBaoOpened = true;
            break;
        case A::TreasureGuide:
            setTask911(1, kTask911Key);
            break;
        case A::ShowMountQuickButton:
            if (main) {
                setShown(main->m_pquickbutton4.get(), true);
                setShown(main->m_phorsebutton.get(), false);
            }
            break;
        case A::MountStep:
            setTask900(1, kMountKey);
            break;
        }
    }
}

void UIGuideLogic::openNewModule_ver2(const char* iconFrame, int kind, const std::string& text) {
    UIMain_0316* main = layer();
    auto* popup = dynamic_cast<UISkillGuide*>(main ? loadResLayer(UISkillGuide::kLayout, main) : nullptr);
    if (!popup)
        return;
    // The press handler knows the kind only from this tag, which selects the flight target and
    // later the landing actions.
    if (popup->m_pSkillGuideBtn)
        popup->m_pSkillGuideBtn->setTag(kind);
    UIManager::getInstance()->addUITop(main, popup, false);
    if (popup->m_pnewskilltx)
        popup->m_pnewskilltx->setString(text);
    // Kinds 3 to 15 announce a new system, so the function part replaces the skill part of the
    // shared layout.
    if (kind >= kFirstSystemKind && kind <= kLastSystemKind) {
        setShown(popup->m_pnewfunction.get(), true);
        setShown(popup->m_pnewsill.get(), false);
        if (iconFrame) {
            if (popup->m_pSkillGuideIcon)
                popup->m_pSkillGuideIcon->initWithSpriteFrameName(iconFrame);
            // A second sprite does the flying because the popup's own icon leaves with the popup.
            // It waits hidden under the HUD until flyIcon places it.
            flyingIcon = engine::Sprite::createWithSpriteFrameName(iconFrame);
            if (flyingIcon) {
                flyingIcon->setVisible(false);
                main->addChild(flyingIcon.get());
            }
        }
    }
    // The popup confirms itself when the player does not press: after 2.5 seconds for kind 6 and
    // 3.5 seconds for the rest. The callback calls the same handler as a press, so both take the
    // same path.
    if (engine::Node* button = popup->m_pSkillGuideBtn.get())
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(kind == kDemonPotKind ? kShortPopupSeconds : kPopupSeconds),
            engine::CallFuncN::create([](engine::Node* pressed) {
                UIGuideLogic::getInstance()->onClickButtonCallBack_SkillGuideBtn(pressed);
            })));
    UIMainLogic* logic = main->getUIMainLogic();
    if (!logic)
        return;
    // Kinds 6 and 9 to 11 belong to the icons at the top right and leave the button row as it is.
    // Kinds 12 and 13 also fly to the play tips, yet they do open the row.
    const bool rightTop = kind == kDemonPotKind || (kind >= kGameplayKind && kind <= kBlackMarketKind);
    if (!rightTop)
        logic->openAction(true);
    logic->setDialogTo2000();
}

void UIGuideLogic::showPopup(int kind) {
    const PopupKind* row = popupKind(kind);
    if (!row)
        return;
    // The before actions come first because they stop the task AI and the player, so neither
    // carries on underneath the new popup.
    runPopupActions(kind, false);
    openNewModule_ver2(row->icon, kind, Language::GetText(row->text));
    if (GameMap* map = row->afterShowing.empty() ? nullptr : GameMap::getExistingInstance())
        map->setStopPlayerMove();
}

void UIGuideLogic::onClickButtonCallBack_SkillGuideBtn(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // An open guide panel means this press also confirms an item: the remembered bag slot is used
    // and the step becomes 6, one of the two steps at which saveStudyFristSkillProgress accepts
    // the learned skill.
    if (guidePanel) {
        if (UIMainLogic* logic = hud())
            if (auto* bag = dynamic_cast<UIMainBagCells*>(logic->getUIPackage()))
                bag->useItem(itemId, bagPosition);
        currentStep = kFirstSkillConfirmed;
        removeSmallBoard(guidePanel.get());
        // A button tagged 9 is the exception: the dialog stays away and the task AI is not
        // restarted at this point.
        if (!button || button->getTag() != kGameplayKind) {
            if (UIMainLogic* logic = hud())
                logic->reSetDialogBack();
            Events::EventInterface::ExecuteCallbackEvent(kRunTaskAI);
        }
    }
    if (!button)
        return;
    const int tag = button->getTag();
    // These tags stand for no system, so there is nothing to fly.
    if (tag == 0 || tag == 1)
        return;
    UIMain_0316* main = layer();
    UIMainLogic* logic = main ? main->getUIMainLogic() : nullptr;
    engine::Node* target = main ? flightTarget(*main, tag) : nullptr;
    if (logic && main) {
        if (tag == kGuildKind) {
            logic->actionShowQucikButton(main->m_pquickbuttonBangPai.get(), kGuildQuickIndex, kSlideSeconds);
        } else if (tag == kMountButtonKind) {
            logic->actionShowHorseButton(kSlideSeconds);
            // The quick button slides in once per init, while the horse button's own action runs
            // at each such press.
            if (!mountButtonShown) {
                mountButtonShown = true;
                logic->actionShowQucikButton(main->m_pquickbutton4.get(), kMountQuickIndex, kSlideSeconds);
            }
        } else if (tag == kStrengthenKind) {
            logic->closeDialog();
        }
    }
    // The landing reads the kind from the icon, so the tag is copied over before the flight. A
    // button tagged -1 leaves the icon's tag alone, which preserves the 115 or 153 given by
    // getFristSkill.
    if (tag != -1 && flyingIcon)
        flyingIcon->setTag(tag);
    flyIcon(target, button);
}

// Needs a target and a button that still has a parent. The flight itself also requires the popup's
// icon to stand at the guide-icon point: with that point at x 400, an icon at 400.4 qualifies and
// one at 400.6 does not.
void UIGuideLogic::flyIcon(engine::Node* target, engine::Node* popupButton) {
    if (!target || !popupButton || !popupButton->getParent())
        return;
    UISkillGuide* popup = popupOf(popupButton);
    engine::Sprite* icon = popup ? popup->m_pSkillGuideIcon.get() : nullptr;
    const engine::Point guidePoint = Utils::getUIGuideIcon();
    // The icon's position is a float: it counts as at the guide-icon point within half a point.
    const bool atGuidePoint = icon && std::fabs(icon->getPosition().x - guidePoint.x) <= kIconTolerance &&
                              std::fabs(icon->getPosition().y - guidePoint.y) <= kIconTolerance;
    if (atGuidePoint && flyingIcon && icon->getParent() && target->getParent()) {
        // The popup's icon, the target and the flying sprite have different parents, so both ends
        // of the flight are first converted to world space.
        flyingIcon->setPosition(icon->getParent()->convertToWorldSpace(icon->getPosition()));
        const engine::Point destination = target->getParent()->convertToWorldSpace(target->getPosition());
        // Stops a flight still under way, so that its landing callback cannot run in addition to
        // the new one.
        flyingIcon->stopAllActions();
        flyingIcon->setVisible(true);
        flyingIcon->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, destination),
                                                       engine::CallFuncN::create([](engine::Node* landed) {
                                                           UIGuideLogic::getInstance()->openSystemCallBack(
                                                               landed);
                                                       })));
    }
    // Off the UI stack even when nothing flies, so that the popup never stays over the HUD.
    if (popup)
        UIManager::getInstance()->removeUITop(popup, true, false);
}

void UIGuideLogic::openSystemCallBack(engine::Node* icon) {
    if (!icon)
        return;
    // The actions run while the icon is still attached, and its tag selects the row. A tag without
    // a row leaves only the removal below.
    if (icon->getParent())
        runPopupActions(icon->getTag(), true);
    // Only the icon that has landed is forgotten; a newer one stored in flyingIcon in the meantime
    // is kept.
    if (icon == flyingIcon.get())
        flyingIcon.reset();
    if (icon->getParent())
        UIManager::getInstance()->removeUI(icon, true);
}

void UIGuideLogic::removeSmallBoard(engine::Node* node) {
    if (!node || !layer())
        return;
    // Callers pass guidePanel.get(), so the node may lose its last other holder during the
    // removal; the hold keeps it valid for the parent test that follows.
    engine::RefPtr<engine::Node> hold(node);
    UIManager::getInstance()->removeUI(node, true);
    if (node->getParent())
        node->removeFromParent();
    // Cleared whichever node was passed in. Without a HUD the method returns earlier and the panel
    // stays recorded.
    guidePanel.reset();
}

void UIGuideLogic::onClickButtonCallBack_UIGuideCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (guidePanel && guidePanel->isVisible())
        removeSmallBoard(guidePanel.get());
}

void UIGuideLogic::task_OpenGameSystem() {
    if (guideOff())
        return;
    // What each accepted task opens.
    using Opening = void (*)(UIGuideLogic & guide, DataManager & state);
    // Keyed by the id of the current task. A task without a row opens nothing, and since the ids
    // differ at most one row runs.
    static const std::vector<std::pair<int, Opening>> openings = {
        {117, [](UIGuideLogic& guide, DataManager&) { guide.setTask910(1, kTask910Key); }},
        {120,
         [](UIGuideLogic& guide, DataManager& state) {
             // The flag ends a repeated call here, so the demon pot is announced once.
             if (state.demonPotOpened)
                 return;
             state.demonPotOpened = true;
             guide.saveProgress(kDemonPotOpened);
             guide.openLianYaoHuSystem();
         }},
        {131,
         [](UIGuideLogic& guide, DataManager& state) {
             state.instanceOpened = true;
             guide.openGameSystem_Fuben();
         }},
        {177,
         [](UIGuideLogic& guide, DataManager&) {
             // Step 22 means the arena guide is finished. Without this test a repeat of the task
             // would stop the task AI and start the guide again.
             if (guide.getStep() == kArenaDone)
                 return;
             guide.saveProgress(kArenaGuide);
             Events::EventInterface::ExecuteCallbackEvent(kStopTaskAI);
             guide.openGameSystem_JingJiChang();
         }},
        {204, [](UIGuideLogic& guide, DataManager&) { guide.openGameSystem_SuanMing(); }},
        {207, [](UIGuideLogic& guide, DataManager&) { guide.openGameSystem_YaoDanHeiShi(); }},
        {900,
         [](UIGuideLogic& guide, DataManager& state) {
             // This call also refreshes hudLayer, which is read further down.
             if (UIMainLogic* logic = guide.hud())
                 logic->openAction(false);
             state.mountOpened = state.freeMountOpened = true;
             guide.saveProgress(kMountLevelUp);
             guide.openHorseLevelUpSystem();
             if (UIMain_0316* main = guide.hudLayer) {
                 setShown(main->m_pquickbutton4.get(), true);
                 setShown(main->m_phorsebutton.get(), false);
             }
         }},
        {902,
         [](UIGuideLogic& guide, DataManager& state) {
             // init presets this flag from the saved realmOpened value, so the popup stays away
             // after a restart as well as on a repeated task.
             if (guide.realmPopupShown)
                 return;
             state.realmOpened = true;
             guide.saveProgress(kRealmOpened);
             guide.openXIUWEIJINGJIESystem();
             guide.realmPopupShown = true;
         }},
        {904,
         [](UIGuideLogic& guide, DataManager&) {
             // The step is saved before the popup test, so step 25 is recorded even when the popup
             // has been shown already.
             guide.saveProgress(kGuildOpened);
             if (guide.socialPopupShown)
                 return;
             guide.openSocialSystem();
             guide.socialPopupShown = true;
             if (UIMainLogic* logic = guide.hud())
                 logic->openAction(true);
         }},
        {950, [](UIGuideLogic& guide, DataManager&) { guide.setTask912(1, kRiseOrderKey); }},
    };
    const int task = TaskAI::getInstance()->getCurrentTaskID();
    for (const auto& [id, open] : openings)
        if (id == task)
            open(*this, *DataManager::getInstance());
}

void UIGuideLogic::openGameSystem() {
    if (guideOff())
        return;
    // Task 120 starts a guide at once. Task 122 only sets a flag, and the button appears when
    // initGraySprites next lays out the HUD.
    const int task = TaskAI::getInstance()->getCurrentTaskID();
    if (task == kDemonPotTask)
        setTask909(1, kTask909Key);
    else if (task == kQuickButton3Task)
        DataManager::getInstance()->quickButton3Opened = true;
}

void UIGuideLogic::openGameSystem_JingJiChang() {
    setTask908(1, kArenaKey);
}

// Defines one opening method per system. The guide switch is tested in the method because
// showPopup does not test it.
#define UIGUIDE_DEFINE_POPUP(Operation, Kind)                                                                \
    void UIGuideLogic::Operation() {                                                                         \
        if (!guideOff())                                                                                     \
            showPopup(Kind);                                                                                 \
    }
UIGUIDE_DEFINE_POPUP(openSocialSystem, kGuildKind)
UIGUIDE_DEFINE_POPUP(openXIUWEIJINGJIESystem, 4)
UIGUIDE_DEFINE_POPUP(openLianYaoHuSystem, kDemonPotKind)
UIGUIDE_DEFINE_POPUP(openHorseLevelUpSystem, 7)
UIGUIDE_DEFINE_POPUP(openQiangHuaSystem, kStrengthenKind)
UIGUIDE_DEFINE_POPUP(openGameSystem_Fuben, kGameplayKind)
UIGUIDE_DEFINE_POPUP(openGameSystem_SuanMing, 10)
UIGUIDE_DEFINE_POPUP(openGameSystem_YaoDanHeiShi, kBlackMarketKind)
UIGUIDE_DEFINE_POPUP(openWingSystem, 14)
UIGUIDE_DEFINE_POPUP(openFaBaoSystem, 15)
#undef UIGUIDE_DEFINE_POPUP

void UIGuideLogic::openInstance2System() {
    if (guideOff())
        return;
    // The same constant names the opened system and selects the popup, so it must match a kind in
    // popupKinds; otherwise showPopup returns without showing anything.
    m_nOpenedSystem = kInstance2;
    showPopup(kInstance2);
}

void UIGuideLogic::openInstance3System() {
    if (guideOff())
        return;
    m_nOpenedSystem = kInstance3;
    showPopup(kInstance3);
}

void UIGuideLogic::getFristWeapon(int16_t bag, int16_t /*second*/, int32_t item, int32_t /*fourth*/) {
    if (guideOff() || item != kFirstWeaponItem)
        return;
    // The item and its slot are remembered before the item is used, since the call below takes
    // both from the members.
    itemId = item;
    bagPosition = bag;
    if (UIMainLogic* logic = hud())
        if (auto* pack = dynamic_cast<UIMainBagCells*>(logic->getUIPackage()))
            pack->useItem(itemId, bagPosition);
    // Set directly: the highest saved step stays where it was.
    currentStep = kFirstWeapon;
}

void UIGuideLogic::compareWeapon(int16_t bag) {
    if (guideOff())
        return;
    bagPosition = bag;
    UIMain_0316* main = layer();
    // The panel is loaded and held in guidePanel, but this method does not add it to the HUD
    // itself.
    if (main)
        guidePanel = loadResLayer(UIGuide::kLayout, main);
    UIMainLogic* logic = main ? main->getUIMainLogic() : nullptr;
    auto* pack = logic ? dynamic_cast<UIMainBagCells*>(logic->getUIPackage()) : nullptr;
    if (!pack) {
        ENGINE_CHECK_LINE();
        return;
    }
    std::string name;
    int icon = 0;
    int item = 0;
    // An empty lookup leaves itemId at its previous value.
    if (pack->getNameAndIconWithIndex(bag, name, icon, item))
        itemId = item;
}

void UIGuideLogic::getFristSkill(int16_t bag) {
    if (guideOff())
        return;
    // guidePanel holds one panel at a time, so a weapon panel still open is removed before the
    // skill popup takes its place.
    if (guidePanel)
        removeSmallBoard(guidePanel.get());
    UIMain_0316* main = layer();
    auto* popup = dynamic_cast<UISkillGuide*>(main ? loadResLayer(UISkillGuide::kLayout, main) : nullptr);
    if (!popup)
        return;
    // Holding the popup here is what makes the button handler use the skill item when the popup is
    // confirmed.
    guidePanel = popup;
    UIMainLogic* logic = main->getUIMainLogic();
    auto* pack = logic ? dynamic_cast<UIMainBagCells*>(logic->getUIPackage()) : nullptr;
    if (!pack) {
        ENGINE_CHECK_LINE();
        return;
    }
    std::string name;
    int icon = 0;
    int item = 0;
    pack->getNameAndIconWithIndex(bag, name, icon, item);
    bagPosition = bag;
    itemId = item;
    char file[128];
    // Only the icon number varies: icon 1234 gives images/icon1/1234-09_0_00_00_00_0_0_1_0.png.
    std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon, 9, 0, 0,
                  0, 0, 0, 0, 1, 0);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture)
        return;
    if (popup->m_pSkillGuideIcon)
        popup->m_pSkillGuideIcon->initWithTexture(texture);
    flyingIcon = engine::Sprite::create(file);
    if (flyingIcon) {
        // Placed at the guide-icon point and kept hidden; it starts flying from there when
        // saveStudyFristSkillProgress reports the skill as learned.
        flyingIcon->setPosition(Utils::getUIGuideIcon());
        flyingIcon->setVisible(false);
        main->addChild(flyingIcon.get());
    }
    // Task 115 selects both the text and the tag, and through the tag the skill slot the icon will
    // fly to.
    const bool task115 = TaskAI::getInstance()->getCurrentTaskID() == kGray115Key;
    if (popup->m_pnewskilltx)
        popup->m_pnewskilltx->setString(Language::GetText(task115 ? kSkill115Text : kSkillText));
    if (flyingIcon)
        flyingIcon->setTag(task115 ? kSkill115Tag : kSkillTag);
    UIManager::getInstance()->addUITop(main, popup, false);
    setShown(popup->m_pnewsill.get(), true);
    setShown(popup->m_pnewfunction.get(), false);
    if (popup->m_pSkillGuideBtn)
        popup->m_pSkillGuideBtn->runAction(engine::Sequence::create(
            engine::DelayTime::create(kPopupSeconds), engine::CallFuncN::create([](engine::Node* pressed) {
                UIGuideLogic::getInstance()->onClickButtonCallBack_SkillGuideBtn(pressed);
            })));
    if (logic)
        logic->setDialogTo2000();
}

void UIGuideLogic::saveStudyFristSkillProgress(int32_t item) {
    if (guideOff())
        return;
    // Accepts the report only at step 5 or 6, with an icon waiting and for the very item
    // remembered from the bag, so learning another skill does not move the guide.
    if ((currentStep != kFirstSkill && currentStep != kFirstSkillConfirmed) || !flyingIcon || item != itemId)
        return;
    currentStep = kSkillBookUsed;
    UIMain_0316* main = layer();
    engine::Node* target = nullptr;
    if (main)
        target =
            flyingIcon->getTag() == kSkillTag ? main->m_pKillFuction3.get() : main->m_pKillFuction2.get();
    // Defaults to the icon's own position. If the skill slot cannot be found the icon stays in
    // place, but the landing callback still runs and removes it.
    engine::Point destination = flyingIcon->getPosition();
    if (target && target->getParent())
        destination = target->getParent()->convertToWorldSpace(target->getPosition());
    // The tag has served to pick the slot above and is cleared only now. No popup has kind 0, so
    // the landing runs no popup actions and just removes the icon.
    flyingIcon->setTag(0);
    flyingIcon->stopAllActions();
    flyingIcon->setVisible(true);
    flyingIcon->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, destination),
                                                   engine::CallFuncN::create([](engine::Node* landed) {
                                                       UIGuideLogic::getInstance()->openSystemCallBack(
                                                           landed);
                                                   })));
}
