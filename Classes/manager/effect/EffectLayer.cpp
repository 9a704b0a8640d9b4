/*
 * Places and clears the shared effects: floating figures, skill hits, bone animations, a progress
 * strip, arena results and the tribulation's strikes. Map points mostly pass through toLayer,
 * which takes off the camera and applies the map's scale, before a node is placed. Figures are
 * also listed in m_pFigures, because some hang on the HUD and clearing this layer's children would
 * miss them. The strip is built by showUpHorse, filled by update and put away by hideStrip;
 * removeAll drops everything and forgets the strip's parts.
 */
#include "manager/effect/EffectLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/custom/CustomAudio.h"
#include "common/custom/CustomProgressBar.h"
#include "common/utils/FrameTime.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/effect/CBacthEffect.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/FigureEffect.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

EffectLayer* s_sharedEffectLayer = nullptr;

// The effect ids drawn from the batch's picture.
constexpr int kBatchEffects[] = {10439, 10445, 10452, 10459};

// The figures shown at the HUD's head portrait (the own player's).
bool onHud(int type) {
    return type == 10 || type == 11;
}

// The art of the progress strip by kind; any kind not listed is gathering.
struct StripArt {
    int kind;
    const char* background;
    const char* ornament;
    const char* fill;
    const char* caption;
};

constexpr StripArt kStripArt[] = {
    {1, "effect_uphorse_bg.png", "effect_uphorse_bg1.png", "effect_uphorse_before.png",
     "zhengzaiqicheng.png"},
    {2, "effect_uphorse_bg.png", "effect_uphorse_bg1.png", "effect_uphorse_before.png", "zhengzaicaiji.png"},
    {3, "Ui_JJC_Loadingbg.png", "Ui_JJC_Loadingbg_mid.png", "Ui_JJC_Loadingbg_01.png",
     "Ui_JJC_Loadingbg_txt.png"},
    {4, "Ui_JJC_Loadingbg.png", "Ui_JJC_Loadingbg_mid.png", "Ui_JJC_Loadingbg_01.png",
     "Ui_JJC_Loadingbg_txt01.png"},
};

const StripArt& stripArtOf(int kind) {
    for (const StripArt& art : kStripArt)
        if (art.kind == kind)
            return art;
    // The entry for kind 2, so kind 9 gets the same art as kind 2. Keep that entry second if the
    // table grows.
    return kStripArt[1];
}

// A sprite of the frame; an empty sprite when the frame is missing, so the
// strip keeps its shape.
engine::Sprite* frameSprite(const char* name) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
        return engine::Sprite::createWithSpriteFrameName(name);
    return engine::Sprite::create();
}

// The ring of the tribulation's eight strikes around the player.
constexpr engine::Point kRing[] = {{140, 0},  {100, 100},   {0, 140},  {-100, 100},
                                   {-140, 0}, {-100, -100}, {0, -140}, {100, -100}};

using StepFn = void (EffectLayer::*)(float);
// Scheduling and unscheduling tell the strikes apart by member function, so each place on the ring
// has its own. The order matches kRing: entry 0 passes 0 to tribulationStep, and so on.
constexpr StepFn kSteps[] = {&EffectLayer::setStep_3_2_1, &EffectLayer::setStep_3_2_2,
                             &EffectLayer::setStep_3_2_3, &EffectLayer::setStep_3_2_4,
                             &EffectLayer::setStep_3_2_5, &EffectLayer::setStep_3_2_6,
                             &EffectLayer::setStep_3_2_7, &EffectLayer::setStep_3_2_8};

} // namespace

EffectLayer* EffectLayer::getInstance() {
    // Created on first use. If init fails, the pointer is reset, so this call returns null and the
    // next one tries again.
    if (!s_sharedEffectLayer) {
        s_sharedEffectLayer = new EffectLayer();
        if (!s_sharedEffectLayer->init()) {
            s_sharedEffectLayer->release();
            s_sharedEffectLayer = nullptr;
        }
    }
    return s_sharedEffectLayer;
}

void EffectLayer::purgeSharedEffectLayer() {
    EffectLayer* layer = s_sharedEffectLayer;
    // Cleared before the release, so that code running while the layer is torn down cannot get the
    // old layer from getInstance.
    s_sharedEffectLayer = nullptr;
    engine::releaseIf(layer);
}

EffectLayer::~EffectLayer() = default;

bool EffectLayer::init() {
    if (!Layer::init())
        return false;
    m_pFigures = engine::Array::create();
    if (!m_pFigures)
        return false;
    // Without its picture the layer still shows every other effect; the
    // batch's effects then take the cache's road.
    m_pEffectBatch = engine::SpriteBatchNode::create(kBatchPicture, kBatchCapacity);
    if (m_pEffectBatch)
        addChild(m_pEffectBatch.get());
    else
        engine::log("EffectLayer: no effect batch, missing %s", kBatchPicture);
    return true;
}

// ---- Conversions ----

engine::Point EffectLayer::convertMapPoint(const engine::Point& point) const {
    // Only scales, with 1 when there is no map; it does not take the camera into account. At scale
    // 0.5 the point (200, 100) becomes (100, 50).
    GameMap* map = GameMap::getExistingInstance();
    const float scale = map ? map->getMapScale() : 1.0f;
    return engine::Point(point.x * scale, point.y * scale);
}

// The camera is subtracted in map units, before scaling. With the camera at (400, 200) and scale
// 1.5, map point (500, 300) becomes (150, 150).
engine::Point EffectLayer::toLayer(const engine::Point& mapPoint) const {
    return convertMapPoint(mapPoint - GameCamera::getInstance()->getCameraPoint());
}

// ---- Floating figures ----

void EffectLayer::addEffect(FigureEffect* figure, bool onStage) {
    if (!figure)
        return;
    // The list holds the figure until removeFigure, removeTag or removeAll takes it out, whichever
    // parent it gets below.
    m_pFigures->addObject(figure);
    engine::Node* target = figure->getTagSprite();
    engine::Point at = target ? target->getPosition() : engine::Point();
    const engine::Size size = target ? target->getContentSize() : engine::Size();
    // On stage the figure sits at the target's top edge, in the target's own coordinates without
    // camera or scale. Otherwise the point is converted first, and a target of height 100 gets an
    // offset of 50 for an odd direction and 80 for an even one.
    if (onStage) {
        addChild(figure);
        figure->setPosition(at + engine::Point(0, size.height));
    } else {
        at = toLayer(at);
        at = at + engine::Point(size.width * 0.5f, size.height * (figure->getDir() % 2 == 1 ? 0.5f : 0.8f));
        engine::Node* parent = this;
        if (onHud(figure->getType())) {
            UIMain_0316* hud = UIMain_0316::getInstance();
            if (hud) {
                parent = hud;
                if (UIMainLogic* logic = hud->getUIMainLogic())
                    at = logic->getHeadPoint();
            }
        }
        parent->addChild(figure);
        // The random shift of up to 30 each way keeps figures that appear together from covering
        // each other exactly.
        at = at + engine::Point(float(Utils::getRand(-30, 30)), float(Utils::getRand(-30, 30)));
        figure->setPosition(at);
    }
    figure->setListen1(this, &EffectLayer::removeFigure);
}

// Only takes the figure off the list; it does not detach it from its parent.
void EffectLayer::removeFigure(engine::Ref* object) {
    m_pFigures->removeObject(object);
}

void EffectLayer::removeTag(engine::Node* sprite) {
    if (!sprite)
        return;
    // Matches are gathered first because removing from the list while walking it by index would
    // skip entries. The RefPtr keeps each figure alive between leaving the list and leaving its
    // parent.
    std::vector<engine::RefPtr<FigureEffect>> over;
    for (std::size_t i = 0; i < m_pFigures->count(); ++i)
        if (auto* figure = dynamic_cast<FigureEffect*>(m_pFigures->objectAtIndex(i));
            figure && figure->getTagSprite() == sprite)
            over.emplace_back(figure);
    for (const auto& figure : over) {
        m_pFigures->removeObject(figure.get());
        figure->removeFromParentAndCleanup(true);
    }
}

// ---- Skill effects and animations ----

void EffectLayer::addSkill(Skill* skill, const engine::Point& mapPoint) {
    if (!skill)
        return;
    const engine::Point at = toLayer(mapPoint);
    // The skill's kind decides the road: the basic attack is itself the node shown, bone effects
    // go to the map, listed ids go to the sprite batch, and the rest come from the particle cache.
    if (skill->getId() == kBasicAttackSkill) {
        if (!skill->getParent())
            addChild(skill);
        skill->play();
        skill->setPosition(at);
        return;
    }
    const int effectId = skill->getEffectId2();
    if (skill->getFrameKind() == Skill::kFrameKindBone) {
        engine::Node* bone = CBoneAnimatManager::getInstance()->getBoneAnimat(effectId, true);
        // The unconverted map point is used because the bone is handed to the map rather than
        // added to this layer.
        skill->setPosition(mapPoint);
        if (GameMap* map = GameMap::getExistingInstance())
            map->setNodeMagic(bone, skill, effectId);
        return;
    }
    // Null here also covers a listed id whose batch could not be created, so such an effect goes
    // on to the cache below.
    if (getSpriteBacthParent(effectId)) {
        CBacthEffect* batched = ParticleManager::getInstance()->getBacthEffect(effectId);
        engine::Sprite* sprite = batched ? batched->getSprite() : nullptr;
        if (!sprite)
            return;
        addSpriteToBacthNode(effectId, sprite);
        sprite->setPosition(at);
        return;
    }
    engine::Node* node = ParticleManager::getInstance()->getParticleWithCache(effectId);
    if (!node) {
        engine::log("EffectLayer: no hit effect %d for skill %d", effectId, skill->getId());
        return;
    }
    node->setPosition(convertToNodeSpace(at) + node->getPosition());
    if (!node->getParent())
        addChild(node, -1);
    // A node from the cache may have played before, so its particles are started again.
    Utils::resetParticleSystem(node);
}

void EffectLayer::addSkill(Skill* skill, const engine::Point& mapPoint, bool unused) {
    (void)unused;
    const engine::Point at = toLayer(mapPoint);
    // Unlike the other overload, this one handles the basic attack alone and starts it with
    // plays(); other skills are ignored.
    if (!skill || skill->getId() != kBasicAttackSkill)
        return;
    if (!skill->getParent())
        addChild(skill);
    skill->plays();
    skill->setPosition(at);
}

void EffectLayer::addAnimation(engine::Node* node, const engine::Point& mapPoint) {
    if (!node)
        return;
    const engine::Point at = toLayer(mapPoint);
    if (!node->getParent())
        addChild(node, -1);
    // The node's position on entry counts as an offset from the map point, so it must hold that
    // offset before the call.
    node->setPosition(convertToNodeSpace(at + node->getPosition()));
}

void EffectLayer::addEffect(engine::Node* node, const engine::Point& mapPoint) {
    if (!node)
        return;
    const engine::Point at = toLayer(mapPoint);
    if (!node->getParent())
        addChild(node, -1);
    // The restart is what sets this overload apart from addAnimation; the placing is the same.
    Utils::resetParticleSystem(node);
    node->setPosition(convertToNodeSpace(at + node->getPosition()));
}

// The point goes on unconverted, so callers give it in this layer's coordinates, not the map's.
void EffectLayer::addBoneAnimation(int animationId, const engine::Point& point) {
    if (engine::Node* bone = CBoneAnimatManager::getInstance()->getBoneAnimat(animationId, true))
        setNodeMagic(bone, point, animationId);
}

void EffectLayer::setNodeMagic(engine::Node* node, const engine::Point& point, int animationId) {
    // The node must carry its timeline as user object. Without one nothing happens and the node is
    // not even added.
    auto* timeline = node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
    if (!timeline)
        return;
    const engine::Size size = node->getContentSize();
    // Shifts by half the size to centre the node on the point: a node of 200 by 100 at (300, 200)
    // is placed at (200, 150).
    node->setPosition(point.x - size.width * 0.5f, point.y - size.height * 0.5f);
    if (node->getParent())
        node->setZOrder(0);
    else
        addChild(node);
    // The tag is 1 while the sequence plays; magicCallBackDown sets it back to 0.
    node->setTag(1);
    // Registered before the sequence starts, so its end cannot be missed; the callback is what
    // takes the node off the layer again.
    timeline->setAnimationCompletedCallback(this, &EffectLayer::magicCallBackDown);
    node->stopAllActions();
    // The sequence is looked up by the id as decimal text, so id 205 needs a sequence named "205".
    timeline->runSequenceNamed(std::to_string(animationId));
}

void EffectLayer::magicCallBackDown(engine::Node* node) {
    if (!node)
        return;
    node->setTag(0);
    node->removeFromParentAndCleanup(true);
}

// Null means the id is not listed, or it is listed but the batch's picture was missing.
engine::Node* EffectLayer::getSpriteBacthParent(int effectId) {
    for (int id : kBatchEffects)
        if (id == effectId)
            return m_pEffectBatch.get();
    engine::log("error not found %d", effectId);
    return nullptr;
}

void EffectLayer::addSpriteToBacthNode(int effectId, engine::Sprite* sprite) {
    // A sprite that already has a parent is left where it is, since a node can have only one.
    if (!sprite || sprite->getParent())
        return;
    if (engine::Node* batch = getSpriteBacthParent(effectId))
        batch->addChild(sprite);
}

// ---- Progress strip ----

void EffectLayer::showUpHorse(int kind, int seconds) {
    const StripArt& art = stripArtOf(kind);
    const bool flag = kind == 3 || kind == 4;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The bars are always created and cleared together, so testing one is enough. The old spinner
    // is a child of the right bar and goes with it; m_pSpinner is set again below before it is
    // used.
    if (m_pRightBar) {
        m_pRightBar->removeFromParentAndCleanup(true);
        m_pLeftBar->removeFromParentAndCleanup(true);
        m_pRightBar = m_pLeftBar = nullptr;
    }
    engine::Sprite* fill = frameSprite(art.fill);
    m_pSpinner = frameSprite(art.ornament);
    engine::Sprite* rightFrame = frameSprite(art.background);
    rightFrame->setAnchorPoint(engine::Point(flag ? 1.0f : 0.0f, 0.5f));
    rightFrame->setPosition(-36, fill->getContentSize().height * 0.5f - 1.5f);
    m_pSpinner->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pSpinner->setPosition(rightFrame->getPosition());
    engine::Sprite* leftFrame = frameSprite(art.background);
    leftFrame->setAnchorPoint(engine::Point(flag ? -1.0f : 0.0f, 0.5f));
    leftFrame->setPosition(-4, rightFrame->getPositionY());
    leftFrame->setFlipX(true);

    m_pRightBar = CustomProgressBar::create(fill);
    addChild(m_pRightBar, 1);
    m_pRightBar->addChild(rightFrame, 1);
    m_pRightBar->addChild(m_pSpinner, 2);
    m_pRightBar->setAnchorPoint(engine::Point(0, 0.5f));
    m_pRightBar->setType(engine::kProgressTimerTypeBar);
    m_pRightBar->setMidpoint(engine::Point(0, 1));
    m_pRightBar->setBarChangeRate(engine::Point(1, 0));
    m_pRightBar->setPercentage(100);
    m_pRightBar->setPosition(win.width * 0.5f + 36, win.height * 0.5f);
    m_pRightBar->setVisible(false);

    engine::Sprite* mirrored = frameSprite(art.fill);
    mirrored->setFlipX(true);
    m_pLeftBar = CustomProgressBar::create(mirrored);
    addChild(m_pLeftBar, 1);
    m_pLeftBar->addChild(leftFrame, 1);
    m_pLeftBar->setAnchorPoint(engine::Point(0, 0.5f));
    m_pLeftBar->setType(engine::kProgressTimerTypeBar);
    // Midpoint x = 1 makes this bar grow from its right edge to the left, while the right bar with
    // x = 0 grows to the right. The change rate limits both to the horizontal.
    m_pLeftBar->setMidpoint(engine::Point(1, 0));
    m_pLeftBar->setBarChangeRate(engine::Point(1, 0));
    m_pLeftBar->setPercentage(100);
    // On a screen 960 wide with a bar 200 wide, this bar spans 244 to 444 and the right one starts
    // at 516, leaving 72 between them for the spinner.
    m_pLeftBar->setPosition(win.width * 0.5f - m_pLeftBar->getContentSize().width - 36, win.height * 0.5f);

    // The position is worked out only when the caption is first made; later strips change just its
    // picture, and keep the old one if the new frame is missing.
    if (!m_pCaption) {
        m_pCaption = frameSprite(art.caption);
        m_pCaption->setVisible(false);
        addChild(m_pCaption, 2);
        m_pCaption->setPosition(m_pRightBar->getPositionX() + m_pRightBar->getContentSize().width -
                                    m_pCaption->getContentSize().width * 0.5f,
                                win.height * 0.5f + 20);
    }
    if (engine::SpriteFrame* caption =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(art.caption))
        m_pCaption->setDisplayFrame(caption);
    m_pSpinner->setVisible(true);
    m_pSpinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 90)));

    // A hidden caption means no strip was showing: it starts hidden and hideStrip hides it again.
    // Only then is a spark fetched; a strip replaced while visible keeps the spark it has.
    if (!m_pCaption->isVisible()) {
        m_pSpark = ParticleManager::getInstance()->getParticle(kSparkEffect);
        if (m_pSpark) {
            // The spinner's position is relative to the right bar, but the spark is a child of
            // this layer, so the point goes through world coordinates.
            const engine::Point spinnerAt =
                convertToNodeSpace(m_pRightBar->convertToWorldSpace(m_pSpinner->getPosition()));
            m_pSpark->setPosition(spinnerAt + m_pSpark->getPosition());
            if (!m_pSpark->getParent())
                addChild(m_pSpark, 100);
        }
    } else if (m_pSpark) {
        UIManager::getInstance()->addUI(this, m_pSpark);
    }
    if (m_pSpark) {
        Utils::resetParticleSystem(m_pSpark);
        m_pSpark->setVisible(true);
    }
    m_pRightBar->setVisible(true);
    m_pLeftBar->setVisible(true);
    m_pCaption->setVisible(true);
    m_pRightBar->setPercentage(0);
    m_fTotalTime = static_cast<float>(seconds);
    m_dElapsedTime = 0;
}

// Needs both bars to exist, which hideUpHorse and update check first. The nodes are only hidden;
// the bars stay until the next showUpHorse or removeAll.
void EffectLayer::hideStrip() {
    m_pRightBar->setVisible(false);
    m_pLeftBar->setVisible(false);
    if (m_pCaption)
        m_pCaption->setVisible(false);
    if (m_pSpark)
        m_pSpark->setVisible(false);
    m_fTotalTime = 0;
    m_dElapsedTime = 0;
}

void EffectLayer::hideUpHorse() {
    if (m_pRightBar)
        hideStrip();
}

// Does nothing unless a strip is visible, so a hidden strip gathers no time.
void EffectLayer::update(float dt) {
    if (!m_pRightBar || !m_pRightBar->isVisible())
        return;
    m_dElapsedTime += dt;
    // A strip of 0 seconds ends on its first update rather than dividing by 0.
    if (frametime::passed(m_dElapsedTime, m_fTotalTime) || m_fTotalTime <= 0) {
        // The end of the time only hides the strip; nobody is told about it here.
        hideStrip();
        return;
    }
    // After 1.5 s of a 6 s strip both bars stand at 25 percent.
    const float percent = static_cast<float>(std::min(100.0, m_dElapsedTime * 100.0 / double(m_fTotalTime)));
    m_pRightBar->setPercentage(percent);
    m_pLeftBar->setPercentage(percent);
}

// ---- Arena result and tribulation ----

void EffectLayer::setJJCResult(bool won) {
    engine::Node* effect =
        ParticleManager::getInstance()->getParticleWithCache(won ? kArenaWinEffect : kArenaLoseEffect);
    if (!effect)
        return;
    if (won)
        m_pArenaWin = effect;
    else
        m_pArenaLose = effect;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The cached effect may still be on the layer from an earlier result, so it is added only when
    // it has no parent.
    if (!effect->getParent())
        addChild(effect);
    const engine::Point at = engine::Point(win.width * 0.5f, win.height * 0.5f) + effect->getPosition();
    effect->setPosition(at.x, at.y + 60);
}

void EffectLayer::startDuJie() {
    CustomAudio::shareCustomAudio()->playAnalogyMusic(kTribulationSound);
    // Each strike draws its own interval once per start, so the eight do not fall together: a
    // random value of 0.4 gives one strike every 1.0 s. They repeat until endDujie.
    for (StepFn step : kSteps)
        schedule(step, 0.8f + 0.5f * Utils::getRandom_0_1());
    m_bDuJie = true;
}

void EffectLayer::endDujie() {
    CustomAudio::shareCustomAudio()->stopAnalogyMusic(kTribulationSound);
    // Walks the same table as startDuJie, so a strike added there is stopped here as well.
    for (StepFn step : kSteps)
        unschedule(step);
    m_bDuJie = false;
}

// The step must be 0 to 7, as it indexes kRing unchecked. With the player at (500, 300), step 2
// strikes at (500, 440), in map coordinates.
void EffectLayer::tribulationStep(int step) {
    Player* player = FightManager::getInstance()->getCurrentPlayer();
    GameMap* map = GameMap::getExistingInstance();
    // Without a player or map this strike is skipped, but its timer goes on and the next one tries
    // again.
    if (!player || !map)
        return;
    map->addAnalogyAnimation(Utils::getRand(50001, 50004), player->getPosition() + kRing[step], false);
}

// These eight exist only to give the scheduler separate functions; the number at the end of the
// name is the ring index plus one.
void EffectLayer::setStep_3_2_1(float) {
    tribulationStep(0);
}
void EffectLayer::setStep_3_2_2(float) {
    tribulationStep(1);
}
void EffectLayer::setStep_3_2_3(float) {
    tribulationStep(2);
}
void EffectLayer::setStep_3_2_4(float) {
    tribulationStep(3);
}
void EffectLayer::setStep_3_2_5(float) {
    tribulationStep(4);
}
void EffectLayer::setStep_3_2_6(float) {
    tribulationStep(5);
}
void EffectLayer::setStep_3_2_7(float) {
    tribulationStep(6);
}
void EffectLayer::setStep_3_2_8(float) {
    tribulationStep(7);
}

// ---- Clearing ----

void EffectLayer::removeAll() {
    removeAllChildrenWithCleanup(true);
    // The batch was removed with the other children but is still held by its member, so it can be
    // emptied and put back for later effects.
    if (m_pEffectBatch) {
        m_pEffectBatch->removeAllChildrenWithCleanup(true);
        addChild(m_pEffectBatch.get());
    }
    // Figures on the HUD are not this layer's children.
    const engine::RefPtr<engine::Array> figures = m_pFigures;
    // A fresh list is put in place before the old one is walked, so a removeFigure call during the
    // removal cannot change the list being read.
    m_pFigures = engine::Array::create();
    for (std::size_t i = 0; i < figures->count(); ++i)
        if (auto* figure = dynamic_cast<engine::Node*>(figures->objectAtIndex(i)))
            figure->removeFromParentAndCleanup(true);
    // These nodes have just been removed, so their pointers must not be used again; showUpHorse,
    // hideUpHorse and update test for null and start afresh.
    m_pRightBar = m_pLeftBar = nullptr;
    m_pCaption = nullptr;
    m_pSpinner = nullptr;
    m_pSpark = nullptr;
    m_pArenaWin = nullptr;
    m_pArenaLose = nullptr;
}
