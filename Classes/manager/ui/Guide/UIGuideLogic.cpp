#include "manager/ui/Guide/UIGuideLogic.h"

#include <new>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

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
constexpr GUIDE_STEP kPopupsKept = 29;

constexpr int kFirstWeaponItem = 112111;
constexpr int kShopNpc = 1893;
constexpr int kShopTask = 139;
constexpr int kShopKey = 139;
constexpr int kArrowIgnoredNpc = 1883;
constexpr int kArrowMaxLevel = 19;
constexpr int kDemonPotTask = 120;
constexpr int kDemonPotKey = 120;
constexpr int kDemonPotFull = 100;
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

constexpr int kRunTaskAI = 169;
constexpr int kHideRewardLayer = 418;
constexpr int kShowRewardLayer = 417;
constexpr int kTask911Event = 268;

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
        s_pGuide = guide;
        guide->init(kNoGuide);
    }
    return s_pGuide;
}

void UIGuideLogic::purgeSharedGuideLogic() {
    UIGuideLogic* guide = s_pGuide;
    s_pGuide = nullptr;
    if (guide)
        guide->release();
}

bool UIGuideLogic::hasInstance() {
    return s_pGuide != nullptr;
}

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

bool UIGuideLogic::init(GUIDE_STEP step) {
    socialPopupShown = realmPopupShown = shopGuideStarted = false;
    skill115Used = demonPotGuideDone = task902Done = collectGuideDone = false;
    mountAdvanceShown = mountButtonShown = false;
    bagPosition = 0;
    itemId = 0;
    if (grayLayer)
        grayLayer->clearParent();

    currentStep = highestStep = step;
    layer();

    if (!grayLayer)
        grayLayer = UIGuideGrayLayer::createGrayLayer();

    if (!arrowSprite) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        arrowSprite = engine::Sprite::create();
        if (arrowSprite) {
            arrowSprite->setFlipX(true);
            arrowSprite->setVisible(false);
        }
    }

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
    if (!firstLoginCover)
        return;
    UIManager::getInstance()->removeUI(firstLoginCover, true);
    firstLoginCover = nullptr;
}

void UIGuideLogic::onExit() {
    if (!firstLoginCover)
        return;
    removeGray(kFirstLoginKey);
    firstLoginCover = nullptr;
}

UIMain_0316* UIGuideLogic::layer() {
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
    if (step < highestStep)
        return;
    currentStep = highestStep = step;
}

namespace {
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
    if (TaskAI::getInstance()->getCurrentNPCID() != npcId)
        return;
    moveArrowTo(node ? node->getParent() : nullptr);
}

void UIGuideLogic::setArrowsPositionToTaskListIndex1Button(engine::Node* node, int npcId) {
    if (guideOff())
        return;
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
    UIMainLogic* logic = hud();
    UIMain_0316* main = hudLayer;
    if (!logic || !main)
        return;
    DataManager* state = DataManager::getInstance();
    logic->resetQuickButtonPosition();
    logic->hideBangpaiButton();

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
    if (key == kGray115Key)
        setGray115(step);
    else if (key == kGray117Key)
        setGray117(step);
}

// ---- Overlays ----

engine::Node* UIGuideLogic::addGray(int /*step*/, int key) {
    engine::Node* overlay = reviseLogic ? reviseLogic->getGrayGuide(key) : nullptr;
    UIMain_0316* main = layer();
    if (!overlay || !main)
        return nullptr;
    engine::RefPtr<engine::Node> hold(overlay);
    if (overlay->getParent())
        overlay->removeFromParent();
    DataManager::getInstance()->guideCoverShown = true;
    UIManager::getInstance()->addUITop(main, overlay, true);
    return overlay;
}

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

// ---- Entry points of the popups, the first login and the task scripts ----

void UIGuideLogic::startGuiding() {
    if (guideOff())
        return;
    if (currentStep == kFirstLogin && !firstLoginCover) {
        Events::EventInterface::ExecuteCallbackEvent(kHideRewardLayer);
        firstLoginCover = addGray(currentStep, kFirstLoginKey);
    } else if (currentStep == kFirstLoginDone) {
        Events::EventInterface::ExecuteCallbackEvent(kRunTaskAI);
        Events::EventInterface::ExecuteCallbackEvent(kShowRewardLayer);
    }
}

void UIGuideLogic::task_OpenGameSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openGameSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openSocialSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openXIUWEIJINGJIESystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openLianYaoHuSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openHorseLevelUpSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openGameSystem_Fuben() {
    if (guideOff())
        return;
}

void UIGuideLogic::openGameSystem_SuanMing() {
    if (guideOff())
        return;
}

void UIGuideLogic::openGameSystem_YaoDanHeiShi() {
    if (guideOff())
        return;
}

void UIGuideLogic::openWingSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openQiangHuaSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openFaBaoSystem() {
    if (guideOff())
        return;
}

void UIGuideLogic::openInstance2System() {
    if (!guideOff())
        m_nOpenedSystem = kInstance2;
}

void UIGuideLogic::openInstance3System() {
    if (!guideOff())
        m_nOpenedSystem = kInstance3;
}

void UIGuideLogic::getFristWeapon(int16_t bag, int16_t /*second*/, int32_t item, int32_t /*fourth*/) {
    if (guideOff() || item != kFirstWeaponItem)
        return;
    itemId = item;
    bagPosition = bag;
    // Set directly: the highest saved step stays where it was.
    currentStep = kFirstWeapon;
}

void UIGuideLogic::compareWeapon(int16_t bag) {
    if (guideOff())
        return;
    bagPosition = bag;
}

void UIGuideLogic::getFristSkill(int16_t bag) {
    if (guideOff())
        return;
    bagPosition = bag;
}

void UIGuideLogic::saveStudyFristSkillProgress(int32_t item) {
    if (guideOff())
        return;
    if ((currentStep == kFirstSkill || currentStep == kFirstSkillConfirmed) && item == itemId)
        currentStep = kSkillBookUsed;
}

void UIGuideLogic::setGray115(int /*step*/) {
    if (guideOff() || skill115Used)
        return;
}

void UIGuideLogic::setGray117(int /*step*/) {
    if (guideOff())
        return;
}

void UIGuideLogic::setGray915(int /*step*/) {
    if (guideOff())
        return;
}

void UIGuideLogic::setLianYaohu120(int step, int /*key*/) {
    if (guideOff() || demonPotGuideDone)
        return;
    DataManager* state = DataManager::getInstance();
    const PlayerBaseAttribute* own = state->getPlayerBaseAttribute();
    if (TaskAI::getInstance()->getCurrentTaskID() != kDemonPotTask || !state->demonPotOpened || !own ||
        own->m_nDemonPotProgress != kDemonPotFull)
        return;
    if (UIMainLogic* logic = hud())
        logic->setDialogTo2000();
    addGray(step, kDemonPotKey);
}

bool UIGuideLogic::setTask132(int /*step*/, int /*task*/) {
    return false;
}

void UIGuideLogic::setTask138(int /*step*/, int /*key*/) {
    if (guideOff())
        return;
}

void UIGuideLogic::setTask902_5() {
    if (guideOff())
        return;
}

bool UIGuideLogic::setTask908WithNetCallBack() {
    if (guideOff() || !arenaStepPending)
        return false;
    arenaStepPending = false;
    return true;
}

void UIGuideLogic::setTask911(int step, int /*key*/) {
    if (guideOff())
        return;
    addGray(step, kTask911Key);
}

void UIGuideLogic::useTask911() {
    if (guideOff())
        return;
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->reSartAnalogyAnimation();
    removeGray(kTask911Key);
    Events::EventInterface::ExecuteCallbackEvent(kTask911Event);
    Events::EventInterface::ExecuteCallbackEvent(kRunTaskAI);
}

void UIGuideLogic::callback_shengjie() {
    if (guideOff() || mountAdvanceShown)
        return;
}
