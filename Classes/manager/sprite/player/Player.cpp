/*
 * Builds and animates a player figure from layers: a body, a weapon, a wing and, when riding, a
 * mount with a rider that replaces the body. initAction creates the layers once and fills
 * m_pActionDic, which maps state to direction key to animation; until then setAction has no body
 * to play. Setters such as setWalk store the state, then setAction orders the layers by direction,
 * hands state and direction to them and plays the body. m_pShowEquip supplies the weapon, wing and
 * rider clothes, and m_bIsBeast selects the walking or the riding look.
 */
#include "manager/sprite/player/Player.h"

#include <algorithm>
#include <cstdio>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/StaticVariable.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectFrame.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/map/MapTouch.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/LayerArt.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/Weapon.h"
#include "manager/sprite/Wing.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace {

constexpr const char* kSource = "Classes/manager/sprite/player/Player";

// Body poses.
constexpr int kPoseNormal = 0;
constexpr int kPoseDoubleSit = 2;

// Keys of the action dictionary beyond the states.
constexpr int kJumpPoseKey = 7;
// Serves both as the key inside the death dictionary and as the direction number in the frame
// name, since death has one animation whatever way the figure faces.
constexpr int kDeathKey = 8;
// Sits in the sit dictionary beside direction keys 0 to 4. Its frames are still named with the
// down direction; the double-sit pose number is what tells them apart.
constexpr int kDoubleSitKey = 14;
// Added to a direction key for the second half of an attack: direction 3 has its first six frames
// under key 3 and its last two under key 13.
constexpr int kFollowThroughOffset = 10;
// Eight directions share five sets of pictures; directionKey gives the key to use and whether the
// body must be mirrored.
constexpr int kDirectionKeys = 5;

// Frames and seconds per frame of the player's animations.
struct StateFrames {
    int state;
    int firstFrame;
    int frames;
    float delay;
};
const StateFrames kStand{SPRITE_STATE_STAND, 0, 2, 1.0f};
const StateFrames kWalk{SPRITE_STATE_WALK, 0, 8, 0.1f};
const StateFrames kAttack{SPRITE_STATE_ATTACK, 0, 6, 0.1f};
// Continues kAttack at frames 6 and 7, so a full attack lasts 0.6 + 0.2 = 0.8 seconds. A looped
// attack repeats the first six frames without these.
const StateFrames kFollowThrough{SPRITE_STATE_ATTACK, 6, 2, 0.1f};
const StateFrames kSit{SPRITE_STATE_SIT, 0, 1, 0.1f};
const StateFrames kDeath{SPRITE_STATE_DEATH, 0, 2, 0.1f};
// A jump has one picture per direction. The three copies give the animation a length, and
// setAction divides the jump time by the same 3, so change both together.
constexpr int kJumpCopies = 3;
constexpr float kJumpDelay = 0.16f;

// z of each layer by direction 0 to 7.
struct LayerOrder {
    int holder, weapon, rider, wing, mount;
};
// A higher z is drawn in front. The wing covers the figure in directions 0, 1 and 7 and lies
// behind it in the others, while the mount stays lowest. Holder and rider can share a z because
// showRidingLayers shows one or the other.
const LayerOrder kLayerOrder[] = {
    {1, 2, 1, 3, 0}, {1, 2, 1, 3, 0}, {2, 3, 2, 1, 0}, {2, 3, 2, 1, 0},
    {3, 2, 3, 1, 0}, {2, 3, 2, 1, 0}, {2, 3, 2, 1, 0}, {1, 2, 1, 3, 0},
};

constexpr float kCanvas = 512;
// Middle of the 512 by 512 canvas given to the body; children of the body, such as the jump
// effect, are placed in these coordinates.
const engine::Point kCanvasCentre(256, 256);
constexpr float kBodyDrop = 30;
constexpr float kRingScaleY = 0.5f;
constexpr float kJumpEffectScale = 2;
constexpr int kJumpEffectFrames = 6;
constexpr float kJumpEffectDelay = 0.1f;
constexpr float kRiderJumpLift = 50;
constexpr float kSecondJumpLift = 10;
constexpr float kPlateJumpHeight = 256;
constexpr float kDoubleSitOverlap = 0.95f;
constexpr float kBob = 10;
constexpr float kBobSeconds = 1;
constexpr uint8_t kHalfOpacity = 100;
constexpr uint8_t kFullOpacity = 255;
constexpr int kSitEffectId = 10524;
constexpr int kSitEffectFrames = 10;
constexpr int kInitPlayerLine = 1829;

// Goods kinds drawn on the figure.
constexpr int kGoodsWeapon = 1;
constexpr int kGoodsClothes = 3;
constexpr int kGoodsSecondWeapon = 14;
constexpr int kGoodsWing = 20;
// Keeps second weapons apart from ordinary ones in the model numbers: avatar 5 of this kind
// becomes model 15.
constexpr int kSecondWeaponModelOffset = 10;

void repeatForever(engine::Node* node, engine::Animation* animation) {
    node->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Gives null as soon as the dictionary, the state or the key is not there, and the callers then
// leave the figure as it is.
engine::Animation* animationAt(engine::IntDictionary* actions, int state, int key) {
    auto* directions = actions ? actions->objectForKeyAs<engine::IntDictionary>(state) : nullptr;
    return directions ? directions->objectForKeyAs<engine::Animation>(key) : nullptr;
}

} // namespace

Player* Player::createPlayer() {
    return engine::createNode<Player>();
}

Player::Player() = default;

Player::~Player() = default;

bool Player::init() {
    if (!BaseSprite::init())
        return false;
    setContentSize(m_figureSize);
    initSpriteData();
    m_pActionDic = engine::IntDictionary::create();
    m_pSkillTargets = engine::IntDictionary::create();
    m_pSkillTargetsSecond = engine::IntDictionary::create();
    m_pPendingSkills = engine::Array::create();
    m_pHeadTitles = engine::Array::create();
    m_pShowEquip = engine::IntDictionary::create();
    initPlate();
    // The effect is required: without it init fails and the player is not created. The later null
    // checks on it cover calls made before this point.
    m_pSitEffect = EffectFrame::createEffectFrame("effect_special", kSitEffectId, kSitEffectFrames, true);
    if (!m_pSitEffect)
        return false;
    addChild(m_pSitEffect, kSitEffectZ);
    for (engine::Sprite** timer : {&m_pAttackTimer, &m_pSoulTimer, &m_pCoolTimer}) {
        *timer = engine::Sprite::create();
        addChild(*timer);
    }
    // No body exists yet, so the pose is stored but not drawn. reUpdataImage plays the stored
    // state once updateShape has built the layers.
    if (m_bIsBeast)
        setStand();
    else
        setSit();
    return true;
}

bool Player::initSpriteData() {
    m_nJob = 1;
    m_nGrade = 0;
    m_nTotalHp = m_nHp = 679;
    m_nAttack = 3;
    // Called before the dictionary exists: neither is stored.
    setState(SPRITE_STATE_STAND);
    setDirection(SPRITE_DIRECTION_DOWN);
    return true;
}

bool Player::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!touch || touchTakenAboveTheMap(touch))
        return false;
    const engine::Point point = touchOnMap(touch->getLocation());
    const engine::Size& size = getContentSize();
    // The point is measured from the figure's corner, and the comparisons are strict, so a touch
    // exactly on the border misses. A dead figure lets the touch pass on to others.
    const bool inside = point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
    if (!inside || m_nState == SPRITE_STATE_DEATH)
        return false;
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback began = m_touchBegan;
    if (target && began)
        (target->*began)(this);
    return true;
}

// ---- frames and the action dictionary ----

engine::SpriteFrame* Player::bodyFrame(int pose, int state, int key, int index, bool longLog) const {
    // The name joins figure, job, body code, a fixed 00, pose, state, key and frame index. Figure
    // 1, job 2, body code 3, pose 2, state 4, key 0 and index 0 give "1-01_2_03_00_02_4_0_0.png".
    const layerart::BodyArt art = layerart::bodyArt(m_nJob);
    char name[96];
    std::snprintf(name, sizeof name, "%d-01_%d_%02d_%02d_%02d_%d_%d_%d.png", art.figureId, m_nJob,
                  art.bodyCode, 0, pose, state, key, index);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
        return frame;
    if (longLog)
        engine::log("have a kong ---siwang,%d", index);
    else
        engine::log("have a kong --- %d,%d", state, key);
    // A missing picture is replaced by the default frame, so the animation keeps its length and
    // timing. The default may be absent too, which is why callers test the result.
    return cache->spriteFrameByName(kDefaultFrame);
}

engine::Animation* Player::bodyAnimation(int pose, int state, int key, int frames, float delay) const {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    const bool longLog = state == SPRITE_STATE_DEATH || pose == kPoseDoubleSit;
    // The key tells the halves of an attack apart: key 13 starts at frame 6 and is then reduced to
    // direction 3 for the name, giving frames 6 and 7 of direction 3. Keys below 10, including
    // death's 8, go into the name unchanged.
    const int first =
        state == SPRITE_STATE_ATTACK && key >= kFollowThroughOffset ? kFollowThrough.firstFrame : 0;
    const int frameKey = key >= kFollowThroughOffset ? key - kFollowThroughOffset : key;
    for (int i = 0; i < frames; ++i)
        if (engine::SpriteFrame* frame = bodyFrame(pose, state, frameKey, first + i, longLog))
            animation->addSpriteFrame(frame);
    return animation;
}

// Builds the animations from the art of the present m_nJob, so it has to run again after the job
// changes. Layers are not touched, and nothing starts playing here.
void Player::fillActionDictionary() {
    releaseFrames();
    // The offset key has two uses: it is the place in the dictionary, and it tells bodyAnimation
    // which half of an attack to load.
    auto addState = [this](const StateFrames& run, int keyOffset, engine::IntDictionary* into) {
        for (int key = 0; key < kDirectionKeys; ++key)
            into->setObject(bodyAnimation(kPoseNormal, run.state, key + keyOffset, run.frames, run.delay),
                            key + keyOffset);
    };

    // Jump: three copies of each direction's jump frame; their second frames
    // make the pose array of the somersault.
    engine::IntDictionary* jump = engine::IntDictionary::create();
    engine::Array* jumpPoses = engine::Array::create();
    for (int key = 0; key < kDirectionKeys; ++key) {
        engine::Animation* animation = engine::Animation::create();
        animation->setDelayPerUnit(kJumpDelay);
        if (engine::SpriteFrame* frame = bodyFrame(kPoseNormal, SPRITE_STATE_JUMP, key, 0, false))
            for (int copy = 0; copy < kJumpCopies; ++copy)
                animation->addSpriteFrame(frame);
        jump->setObject(animation, key);
        // Poses are appended rather than keyed, so a direction without a jump picture would move
        // the later ones up by one place.
        if (engine::SpriteFrame* pose = animation->getFrameAt(1))
            jumpPoses->addObject(pose);
    }
    m_pActionDic->setObject(jump, SPRITE_STATE_JUMP);
    m_pActionDic->setObject(jumpPoses, kJumpPoseKey);

    engine::IntDictionary* sit = engine::IntDictionary::create();
    addState(kSit, 0, sit);
    m_pActionDic->setObject(sit, SPRITE_STATE_SIT);
    for (const StateFrames* run : {&kStand, &kWalk}) {
        engine::IntDictionary* directions = engine::IntDictionary::create();
        addState(*run, 0, directions);
        m_pActionDic->setObject(directions, run->state);
    }
    engine::IntDictionary* attack = engine::IntDictionary::create();
    addState(kAttack, 0, attack);
    // Both halves go into one dictionary, under keys 0 to 4 and 10 to 14, so setActionAndCallBack
    // can find the second half from the key of the first.
    addState(kFollowThrough, kFollowThroughOffset, attack);
    m_pActionDic->setObject(attack, SPRITE_STATE_ATTACK);

    sit->setObject(
        bodyAnimation(kPoseDoubleSit, SPRITE_STATE_SIT, SPRITE_DIRECTION_DOWN, kSit.frames, kSit.delay),
        kDoubleSitKey);
    engine::IntDictionary* death = engine::IntDictionary::create();
    death->setObject(bodyAnimation(kPoseNormal, SPRITE_STATE_DEATH, kDeathKey, kDeath.frames, kDeath.delay),
                     kDeathKey);
    m_pActionDic->setObject(death, SPRITE_STATE_DEATH);
}

void Player::buildLayers() {
    ActionModel* body = ActionModel::create();
    m_pAction = body;

    // The ground ring sets the anchor, so that the figure stands on its middle.
    m_pGroundRing = engine::Sprite::create(kGroundRingImage);
    if (!m_pGroundRing)
        m_pGroundRing = engine::Sprite::create();
    m_pGroundRing->setScaleY(kRingScaleY);
    addChild(m_pGroundRing);
    m_pGroundRing->setVisible(false);
    const engine::Size& size = getContentSize();
    // The content height ignores the scale, so the scale is applied by hand. A ring 60 high is
    // drawn 30 high with its middle at 15; on a figure 150 high the anchor becomes 15 / 150 = 0.1.
    // The player's position on the map is therefore the point under its feet.
    const float ringHeight = m_pGroundRing->getContentSize().height * kRingScaleY;
    setAnchorPoint(engine::Point(0.5f, ringHeight * 0.5f / m_figureSize.height));
    m_pGroundRing->setPosition(size.width / 2, size.height / 4);

    // The body hangs in a holder so that a jump can move the holder up and down while the body
    // plays its frames, leaving the player's own map position alone.
    m_pActionHolder = engine::Sprite::create();
    m_pActionHolder->addChild(body);
    addChild(m_pActionHolder);
    // Weapon, wing, mount and rider are all placed at this same point, which keeps the layers
    // aligned. For a content size of 100 by 150 it is (50, 45).
    m_bodyPosition = engine::Point(size.width / 2, size.height / 2 - kBodyDrop);
    body->setPosition(m_bodyPosition);
    body->setContentSize(engine::Size(kCanvas, kCanvas));

    m_pJumpEffect = engine::Sprite::create();
    m_pJumpEffect->setPosition(kCanvasCentre);
    m_pJumpEffect->setScale(kJumpEffectScale);
    m_pJumpEffect->setVisible(false);
    body->addChild(m_pJumpEffect);
    engine::Animation* jumpEffect = engine::Animation::create();
    jumpEffect->setDelayPerUnit(kJumpEffectDelay);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < kJumpEffectFrames; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "effect_tz_%d_%d.png", m_nJob, i);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            jumpEffect->addSpriteFrame(frame);
    }
    // Null when none of the frames is in the cache, so an empty animation is never kept.
    m_pJumpEffectAnimation = jumpEffect->getFrameCount() > 0 ? jumpEffect : nullptr;

    body->addChild(m_pPlateNode.get());
    if (!m_bIsMyPlayer)
        setHeadToplayerPostion();
    m_pGroundRing->setPosition(size.width / 2, size.height / 4);
    if (m_nID == StaticVariable::s_nFactionWarTakePlayerID)
        setFactionWarFlagImageVisible(true);
}

bool Player::initAction(int level, bool reloadWeapon) {
    (void)level;
    // Layers are made once, whereas the dictionary is refilled on each call. With reloadWeapon the
    // figure is also switched to its walking look, so a riding caller must bring the mount back
    // afterwards, as updateShape does.
    if (!m_pAction)
        buildLayers();
    fillActionDictionary();
    if (reloadWeapon) {
        updataWeapon();
        stopHorsePlayerAction();
    }
    return true;
}

// The order matters. initAction shows the walking body, so initBeast has to follow to restore the
// riding look; reUpdataImage then plays the stored state from the new dictionary, and initWing
// starts the wing in that state.
void Player::updateShape(int level) {
    initAction(level, true);
    if (m_bIsBeast)
        initBeast();
    reUpdataImage();
    initWing();
}

// Refills the body's animations but leaves weapon, mount and visibility alone. The new pictures
// appear when the next setAction looks them up.
void Player::updatePlayerClothes() {
    initAction(0, false);
}

// A job is accepted only while the present one is 0; otherwise nothing changes and the result is
// false.
bool Player::setPlayerJob(int job) {
    if (m_nJob != 0)
        return false;
    m_nJob = job;
    return true;
}

// Turns the highest level with assets into a tier from 1 to 5, one per twenty levels: 19 gives 1,
// 20 gives 2, 45 gives 45 / 20 + 1 = 3, and 100 would give 6 but is capped at 5.
int Player::getPlayerResourceLevel(int level) const {
    const int present = CustomAssetManager::sharedAssetManager()->getHaveAssetMaxLevel(level);
    if (present < 20)
        return 1;
    return std::min(present / 20 + 1, 5);
}

// ---- playing ----

engine::Animation* Player::currentAnimation(int* key) {
    // Picks the animation for the stored state and direction, and mirrors the body as a side
    // effect even if no animation is found. The key goes back to the caller, which needs it to
    // find the second half of an attack.
    bool mirrored = false;
    int direction = directionKey(m_nDirection, &mirrored);
    if (m_nState == SPRITE_STATE_DEATH) {
        direction = kDeathKey;
    } else if (m_nState == SPRITE_STATE_SIT) {
        // Alone a sitting player faces down; the partner of a double sit is mirrored.
        direction = m_nDoubleSit > 0 ? kDoubleSitKey : SPRITE_DIRECTION_DOWN;
        mirrored = m_nDoubleSit == 2;
    }
    m_pAction->setFlipX(mirrored);
    *key = direction;
    return animationAt(m_pActionDic.get(), m_nState, direction);
}

// True means the hidden figure has been dealt with and the caller must not play anything. False
// means the figure is shown, or there is no body yet.
bool Player::showHiddenFigure() {
    if (m_bShowFigure || !m_pAction)
        return false;
    m_pAction->stopAllActions();
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kTransparentImage)) {
        m_pAction->setTexture(texture);
        m_pAction->setTextureRect(engine::Rect(0, 0, 1, 1));
    }
    // The texture rectangle is a single pixel, so the canvas size is set again for children placed
    // around its centre.
    m_pAction->setContentSize(engine::Size(kCanvas, kCanvas));
    return true;
}

void Player::setActionAndCallBack(bool loop) {
    if (!m_bShowFigure) {
        showHiddenFigure();
        return;
    }
    if (!m_pActionDic || !m_pAction)
        return;
    setSetEffectShow(m_nState);
    int key = 0;
    engine::Animation* animation = currentAnimation(&key);
    if (!animation)
        return;
    // Death plays once and stays on its last frame, even if the caller asked for a loop.
    if (m_nState == SPRITE_STATE_DEATH)
        loop = false;
    engine::Animation* followThrough = nullptr;
    if (!loop && m_nState == SPRITE_STATE_ATTACK) {
        // Looked up before the running action is stopped, so a missing second half leaves the
        // present animation going.
        followThrough = animationAt(m_pActionDic.get(), SPRITE_STATE_ATTACK, key + kFollowThroughOffset);
        if (!followThrough) {
            engine::log("tem==Null");
            return;
        }
    }
    m_pAction->stopAllActions();
    if (loop) {
        repeatForever(m_pAction, animation);
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::Animate::create(animation)};
    if (followThrough)
        steps.push_back(engine::Animate::create(followThrough));
    // One-shot animations end in actionForCallback, which is how an attack returns to standing.
    // Loops never get there.
    steps.push_back(engine::CallFunc::create(this, &Player::actionForCallback));
    m_pAction->runAction(engine::Sequence::create(steps));
}

void Player::setActionPos() {
    if (m_pWeapon)
        m_pWeapon->setPosition(m_bodyPosition);
    if (m_pWing)
        m_pWing->setPosition(m_bodyPosition);
    // Out of a jump the holder and the plate come back to their places.
    if (m_nState != SPRITE_STATE_JUMP && m_pActionHolder) {
        if (m_pActionHolder->getPositionY() != 0)
            m_pActionHolder->setPositionY(0);
        setHeadToplayerPostion();
    }
}

void Player::playLayers(bool loop) {
    // First step of both setAction overloads. The wing must learn whether the figure rides before
    // it is told what to play, and all layers get the same loop, state and direction so that they
    // move together.
    attackDownHorse(false);
    refreshPlayerAndWeaponLevel();
    if (m_pWing) {
        m_pWing->setOnHorse(m_bIsBeast);
        m_pWing->setAction(loop, m_nState, m_nDirection, false);
    }
    if (m_pWeapon)
        m_pWeapon->setAction(loop, m_nState, m_nDirection);
}

bool Player::setAction(bool loop) {
    playLayers(loop);
    if (m_bIsBeast)
        setWeaponActions(loop);
    else
        setActionPos();
    // The body is started even when riding hides it, so an attack from the saddle still ends in
    // actionForCallback.
    setActionAndCallBack(loop);
    return true;
}

// Unlike the overload without restart, this one leaves a running loop alone when restart is false,
// returns early for a riding figure and runs jumps over m_fJumpTime. It does not queue
// actionForCallback, nor the second half of an attack.
bool Player::setAction(bool loop, bool restart) {
    playLayers(loop);
    if (m_bIsBeast) {
        setWeaponActions(loop, restart);
        return true;
    }
    setActionPos();
    if (showHiddenFigure() || !m_pActionDic || !m_pAction)
        return true;
    setSetEffectShow(m_nState);
    int key = 0;
    engine::Animation* animation = currentAnimation(&key);
    if (!animation)
        return true;
    if (!loop) {
        m_pAction->stopAllActions();
        m_pActionHolder->stopAllActions();
        if (m_nState == SPRITE_STATE_JUMP) {
            const float seconds = m_fJumpTime;
            const float height = m_fJumpHeight + (m_bIsTwoJump ? kSecondJumpLift : 0);
            m_pPlateNode->setPositionY(kPlateJumpHeight);
            // Spreads the three copies over the whole jump: 0.6 seconds gives 0.2 each. The
            // animation belongs to the dictionary, so the new delay stays in force until it is set
            // again or the dictionary is refilled.
            animation->setDelayPerUnit(seconds / 3);
            if (auto* body = dynamic_cast<ActionModel*>(m_pAction))
                body->showShadow(false);
            m_pAction->runAction(engine::Animate::create(animation));
            // The holder's home is (0, 0), so the arc ends where it began, and jumpallBackForPos
            // runs on landing. A second jump rises 10 higher, for example 110 instead of 100.
            m_pActionHolder->runAction(
                engine::Sequence::create(engine::JumpTo::create(seconds, engine::Point(0, 0), height, 1),
                                         engine::CallFunc::create(this, &Player::jumpallBackForPos)));
            m_fJumpStartTime = float(Utils::getMillisecondTime());
        } else {
            m_pAction->runAction(engine::Animate::create(animation));
        }
    } else if (restart) {
        m_pAction->stopAllActions();
        repeatForever(m_pAction, animation);
    }
    return true;
}

// Asking for the state already playing passes restart as false, so repeated calls during a walk do
// not throw the loop back to its first frame.
void Player::setStateAndLoop(int state, bool loop) {
    if (state == m_nState) {
        setAction(loop, false);
        return;
    }
    setDirectionAndState(m_nDirection, state);
    setAction(loop, true);
}

void Player::setDirAndLoop(int direction, int state, bool loop) {
    if (state == m_nState && direction == m_nDirection) {
        setAction(loop, false);
        return;
    }
    setDirectionAndState(direction, state);
    setAction(loop, true);
}

// Unless isDirection is set, the value is an angle in degrees, turned into one of eight directions
// in high mode or one of four otherwise.
void Player::setStateAndLoop(int value, int state, bool loop, bool isDirection) {
    if (!isDirection)
        value = computeDirection(value, DataManager::getInstance()->getIsHigh() ? 8 : 4);
    setDirAndLoop(value, state, loop);
}

// Standing and walking are redrawn at once. In other states the direction is stored and shows when
// the next animation starts, so an attack or a jump is not cut short.
void Player::setDirectionForImmediately(int direction) {
    if (direction == m_nDirection)
        return;
    setDirection(direction);
    if (m_nState == SPRITE_STATE_STAND)
        setStand();
    else if (m_nState == SPRITE_STATE_WALK)
        setWalk();
}

void Player::reUpdataImage() {
    switch (m_nState) {
    // A dead figure is redrawn as standing, which also changes its state. A jump falls to the
    // default and is left to finish.
    case SPRITE_STATE_DEATH:
    case SPRITE_STATE_STAND:
        setStand();
        break;
    case SPRITE_STATE_SIT:
        setSit();
        break;
    case SPRITE_STATE_WALK:
        setWalk();
        break;
    case SPRITE_STATE_ATTACK:
        // The picture again, not a new attack.
        setStateAndLoop(SPRITE_STATE_ATTACK, false);
        break;
    default:
        break;
    }
}

// Looks at the state being left, so callers must run it before setState. It acts only for a
// sitting figure whose mount is not on screen.
void Player::checkUpHorse() {
    if (m_nState == SPRITE_STATE_SIT && !(m_pBeast && m_pBeast->isVisible()))
        attackUpHorse(0);
}

// Mounting stands a figure up (initBeast ends standing), so a remount on the
// timer would stand up a figure that sat down after its fight, the own role
// out of its meditation while the meditation goes on. A sitting figure stays
// sitting: the riding check mounts it as it stands up, walks or jumps.
void Player::remountAfterAttack(float seconds) {
    // The timer repeats until it is removed, so this makes it fire once.
    unschedule(&Player::remountAfterAttack);
    if (m_nState != SPRITE_STATE_SIT)
        attackUpHorse(seconds);
}

bool Player::setStand() {
    m_bAttacking = false;
    // Ends a double sit first, which also stops its bobbing. The tagged jump movement is stopped
    // further down, so a figure made to stand does not keep travelling.
    setIsDoubleSit(0);
    checkUpHorse();
    setState(SPRITE_STATE_STAND);
    stopActionByTag(kJumpMoveTag);
    return setAction(true);
}

bool Player::setWalk() {
    checkUpHorse();
    setState(SPRITE_STATE_WALK);
    return setAction(true);
}

bool Player::setJump() {
    checkUpHorse();
    setState(SPRITE_STATE_JUMP);
    return setAction(true);
}

bool Player::setSit() {
    setState(SPRITE_STATE_SIT);
    return setAction(true);
}

bool Player::setSit(bool remount) {
    setSit();
    if (remount && m_pBeast)
        setOnHorse(true, m_pBeast->getModleId());
    return true;
}

bool Player::setDeath() {
    setState(SPRITE_STATE_DEATH);
    // Shows the body again, because the death frames exist for the body and it is hidden while
    // riding. m_bIsBeast itself is left as it was.
    if (m_bIsBeast)
        stopHorsePlayerAction();
    m_nCoolTime = -1;
    return setAction(false);
}

bool Player::setInjured() {
    return true;
}

// Runs when a one-shot animation ends. Death is deliberately absent from the tests, so a dead
// figure keeps its last frame.
void Player::actionForCallback() {
    if (m_nState == SPRITE_STATE_INJURED) {
        setStand();
    } else if (m_nState == SPRITE_STATE_ATTACK) {
        setStand();
        if (GameMap* map = GameMap::getInstance())
            map->setStopPlayerMove();
    }
}

bool Player::setWalk(const engine::Point& point) {
    if (point == getPosition())
        return false;
    // The angle needs the old position, so it is worked out before the figure moves. Each step
    // keeps the walking loop running as long as the direction stays the same.
    const double angle = Utils::getPointForDegree(point - getPosition());
    setPosition(point);
    setStateAndLoop(static_cast<int>(angle), SPRITE_STATE_WALK, true, false);
    return true;
}

bool Player::setWalk(const engine::Point& point, bool halfTransparent) {
    setIsDoubleSit(0);
    setPlayerOpacity(halfTransparent);
    return setWalk(point);
}

void Player::setActionOpacity(uint8_t opacity) {
    BaseSprite::setActionOpacity(opacity);
    if (m_pWeapon)
        m_pWeapon->setActionOpacity(opacity);
    if (m_pWing)
        m_pWing->setActionOpacity(opacity);
}

void Player::setPlayerOpacity(bool half) {
    m_bHalfTransparent = half;
    const uint8_t opacity = half ? kHalfOpacity : kFullOpacity;
    setActionOpacity(opacity);
    if (m_bIsBeast)
        setHorseStateOpacity(opacity);
}

void Player::setHorseStateOpacity(uint8_t opacity) {
    for (Beast* figure : {m_pBeast, m_pBeastPlayer})
        if (figure)
            figure->setActionOpacity(opacity);
}

// Tells how far the visible figure is lifted at this moment: the rider's own value when riding,
// otherwise the holder's height, which a jump moves away from 0.
float Player::getAddAction() const {
    if (m_bIsBeast && m_pBeastPlayer)
        return m_pBeastPlayer->getAddAction();
    return m_pActionHolder ? m_pActionHolder->getPositionY() : 0;
}

// ---- layers ----

void Player::refreshPlayerAndWeaponLevel() {
    // A direction outside 0 to 7 puts all layers at z 0. Layers that are missing or have another
    // parent are skipped, since reorderChild applies to this node's own children.
    const bool known = m_nDirection >= 0 && m_nDirection <= SPRITE_DIRECTION_UP_LEFT;
    const LayerOrder order = known ? kLayerOrder[m_nDirection] : LayerOrder{0, 0, 0, 0, 0};
    const std::pair<engine::Node*, int> layers[] = {{m_pActionHolder, order.holder},
                                                    {m_pWeapon, order.weapon},
                                                    {m_pBeastPlayer, order.rider},
                                                    {m_pWing, order.wing},
                                                    {m_pBeast, order.mount}};
    for (const auto& layer : layers)
        if (layer.first && layer.first->getParent() == this)
            reorderChild(layer.first, layer.second);
}

// Visits the goods in m_pShowEquip, whose keys are goods IDs. The visitor returns false to stop
// early; IDs the database does not know are passed over without a visit.
template <class Visit> void Player::forEachShownGoods(Visit visit) const {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return;
    for (int goodsId : m_pShowEquip->allKeys()) {
        GoodsItem* goods = GoodsItem::createGoods();
        if (db->queryGood(goodsId, goods) && !visit(goodsId, *goods))
            return;
    }
}

void Player::updataWeapon() {
    int model = 0;
    // A second weapon wins over an ordinary one and ends the search, whichever comes first. With
    // neither, the model stays 0 and the weapon is taken off.
    forEachShownGoods([&model](int, const GoodsItem& goods) {
        if (goods.f_kind == kGoodsWeapon)
            model = goods.f_avatar_id;
        if (goods.f_kind == kGoodsSecondWeapon) {
            model = goods.f_avatar_id + kSecondWeaponModelOffset;
            return false;
        }
        return true;
    });
    if (model > 0)
        initWeapon(model);
    else
        takeDownWeapon();
}

void Player::initWeapon(int model) {
    if (!m_pWeapon) {
        m_pWeapon = Weapon::createWeapon();
        if (!m_pWeapon)
            return;
        addChild(m_pWeapon);
    }
    if (!DataManager::getInstance()->getIsHigh() && !m_bIsMyPlayer)
        m_pWeapon->setIsMyPlayer(false);
    m_pWeapon->initAction(model, m_nJob);
    m_pWeapon->setPosition(m_bodyPosition);
}

void Player::takeDownWeapon() {
    if (!m_pWeapon)
        return;
    m_pWeapon->stopAllActions();
    m_pWeapon->setVisible(false);
    m_pWeapon->removeFromParentAndCleanup(true);
    // Other methods take a null pointer to mean that no weapon is worn, so it must be cleared once
    // the node is removed.
    m_pWeapon = nullptr;
}

void Player::initWing() {
    int wingId = -1;
    forEachShownGoods([&wingId](int goodsId, const GoodsItem& goods) {
        if (goods.f_kind != kGoodsWing)
            return true;
        wingId = goodsId;
        return false;
    });
    if (wingId < 0)
        return;
    if (!m_pWing) {
        m_pWing = Wing::createWing();
        if (!m_pWing)
            return;
        addChild(m_pWing);
    }
    m_nWingId = wingId;
    int position = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryWingLevel(wingId, position);
    m_pWing->initAction(Utils::getWingLevel(position), m_nJob);
    m_pWing->setPosition(m_bodyPosition);
    // Started here because updateShape calls this after the other layers are already playing; a
    // new wing would otherwise stand still until the next setAction.
    m_pWing->setAction(true, m_nState, m_nDirection, false);
}

void Player::regainWing() {
    if (m_pWing)
        m_pWing->setPosition(m_bodyPosition);
}

// Returns the existing mount or makes a hidden one. It is separate from initBeast because the
// model ID is stored on the figure and has to be set before initBeast reads it.
Beast* Player::createMountFigure() {
    if (!m_pBeast) {
        m_pBeast = Beast::createBeast(true);
        if (!m_pBeast)
            return nullptr;
        m_pBeast->setVisible(false);
        m_pBeast->setIsMyPlayer(m_bIsMyPlayer);
        addChild(m_pBeast);
    }
    return m_pBeast;
}

void Player::initBeast() {
    if (!createMountFigure())
        return;
    if (!m_pBeastPlayer) {
        m_pBeastPlayer = Beast::createBeast(false);
        if (!m_pBeastPlayer)
            return;
        m_pBeastPlayer->setContentSize(getContentSize());
        m_pBeastPlayer->setVisible(false);
        m_pBeastPlayer->setIsMyPlayer(m_bIsMyPlayer);
        addChild(m_pBeastPlayer);
        m_pBeastPlayer->setID(m_nID);
    }
    int avatarId = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryHorseAvatarID(m_pBeast->getModleId(), &avatarId);
    // Without an avatar for the model, the mount's pictures and place are left unchanged; the
    // rider is still set up below.
    if (avatarId != 0) {
        m_pBeast->initAction(1, avatarId, 0, 0, true);
        m_pBeast->setPosition(m_bodyPosition);
    }
    // Rider model 1 is used when no clothes are among the shown goods.
    int riderModel = 1;
    forEachShownGoods([&riderModel](int, const GoodsItem& goods) {
        if (goods.f_kind == kGoodsClothes)
            riderModel = goods.f_avatar_id;
        return true;
    });
    m_pBeastPlayer->initAction(0, riderModel, m_nJob, 0, true);
    m_pBeastPlayer->setPosition(m_bodyPosition);
    // The mount must be visible before setStand runs: checkUpHorse then sees it and does not try
    // to mount a sitting figure a second time.
    stopPlayerAction();
    setStand();
}

void Player::setWeaponActions(bool loop) {
    for (Beast* figure : {m_pBeast, m_pBeastPlayer})
        if (figure)
            figure->setAction(loop, m_nState, m_nDirection, false);
    placeRider();
}

void Player::setWeaponActions(bool loop, bool restart) {
    for (Beast* figure : {m_pBeast, m_pBeastPlayer})
        if (figure)
            figure->setAction(loop, restart, m_nState, m_nDirection, false);
    placeRider();
}

void Player::placeRider() {
    if (!m_pBeastPlayer)
        return;
    // The rider is raised by 50 during a jump. Afterwards both the rider and the body inside it go
    // back to their normal heights.
    if (m_nState == SPRITE_STATE_JUMP) {
        m_pBeastPlayer->setPositionY(m_bodyPosition.y + kRiderJumpLift);
    } else {
        m_pBeastPlayer->setPositionY(m_bodyPosition.y);
        if (engine::Sprite* riderBody = m_pBeastPlayer->getAction())
            riderBody->setPositionY(0);
    }
}

// Switches to the riding look. Despite the name it stops no action: the hidden body goes on
// running.
void Player::stopPlayerAction() {
    showRidingLayers(true);
}

// Switches back to the walking look by hiding mount and rider; both figures are kept for the next
// ride.
void Player::stopHorsePlayerAction() {
    showRidingLayers(false);
}

void Player::showRidingLayers(bool riding) {
    if (m_pAction)
        m_pAction->setVisible(!riding);
    if (m_pWeapon)
        m_pWeapon->setOnHorse(riding);
    for (Beast* figure : {m_pBeastPlayer, m_pBeast})
        if (figure) {
            figure->setIsShow(riding);
            figure->setVisible(riding);
        }
}

void Player::setOnHorse(int unused1, int unused2, bool ride, int modelId, bool refuseWhileAttacking) {
    (void)unused1, (void)unused2;
    if (refuseWhileAttacking && m_nState == SPRITE_STATE_ATTACK)
        return;
    m_bIsBeast = ride;
    engine::Node* plate = m_pPlateNode.get();
    // The name plate moves between the walking body and the rider, whichever is shown. It is
    // detached without cleanup so that its own actions survive, and m_pPlateNode keeps it alive
    // while it has no parent.
    plate->removeFromParentAndCleanup(false);
    if (ride && createMountFigure()) {
        // Must come before initBeast, which looks up the mount's pictures by this model ID.
        m_pBeast->setModleID(modelId);
        initBeast();
        if (m_pBeastPlayer && m_pBeastPlayer->getAction())
            m_pBeastPlayer->getAction()->addChild(plate, kPlateZOnRider);
    } else {
        stopHorsePlayerAction();
        if (m_pBeast)
            m_pBeast->setID(0);
        if (m_pAction)
            m_pAction->addChild(plate);
    }
    reUpdataImage();
    setHeadToplayerPostion();
}

void Player::setOnHorse(bool ride, int modelId) {
    setOnHorse(0, 0, ride, modelId, true);
}

void Player::takeDownHorse() {
    if (m_pBeast && m_pBeast->isVisible())
        setOnHorse(false, 0);
}

// Mounting or dismounting replays the figure's state and would upset a jump in progress, so during
// a jump the request is stored instead, unless force is set. A later request replaces an earlier
// one.
void Player::setPlayerHorseUp(int ride, int modelId, bool force) {
    if (force || m_nState != SPRITE_STATE_JUMP) {
        setOnHorse(ride != 0, modelId);
        return;
    }
    m_nDeferredRide = ride;
    m_nDeferredModel = modelId;
}

int Player::getHorseId() const {
    return m_pBeast ? m_pBeast->getID() : 0;
}

// ---- sitting ----

void Player::setSetEffectShow(int state) {
    if (!m_pSitEffect)
        return;
    if (state == SPRITE_STATE_SIT) {
        // Restarted only when hidden or out of place, so repeated calls while sitting do not set
        // the effect back to its start.
        if (!m_pSitEffect->isVisible() || m_pSitEffect->getPosition() != m_bodyPosition)
            playSitEffect();
    } else if (m_pSitEffect->isVisible()) {
        deleteSitEffect();
    }
}

void Player::playSitEffect() {
    m_pSitEffect->setPosition(m_bodyPosition);
    m_pSitEffect->setVisible(m_bShowFigure);
    m_pSitEffect->playAnimation(true);
}

void Player::deleteSitEffect() {
    if (m_pSitEffect)
        m_pSitEffect->setVisible(false);
}

void Player::setIsDoubleSit(int value) {
    // Stops the bobbing that setDoubleSit started. The test matters because setStand calls this
    // every time: a figure that was not in a double sit keeps its running actions.
    if (value < 1 && m_nDoubleSit >= 1)
        stopAllActions();
    m_nDoubleSit = value;
    if (m_pWing)
        m_pWing->setIsDoubleSit(value);
}

bool Player::setDoubleSit(Player* partner) {
    if (!partner)
        return true;
    const engine::Point& seat = partner->getPosition();
    // Seats this player 0.95 of its width to the left of the partner, in whole units and never
    // below 0. With the partner at 300.5 and a width of 100 the result is 205.5, cut to 205.
    const float x = std::max(0.0f, float(int(seat.x - kDoubleSitOverlap * getContentSize().width)));
    setPosition(x, seat.y);
    // The values must be set before setSit, as currentAnimation reads them to choose the shared
    // pose, and 2 mirrors the partner so that the two form a pair.
    setIsDoubleSit(1);
    partner->setIsDoubleSit(2);
    for (Player* sitter : {this, partner}) {
        sitter->setSit();
        sitter->stopAllActions();
        // Moves up 10 and down 10 in two seconds. The two moves cancel out, so the seat does not
        // drift over time.
        sitter->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobSeconds, engine::Point(0, kBob)),
                                     engine::MoveBy::create(kBobSeconds, engine::Point(0, -kBob)))));
    }
    return true;
}

// ---- enemy ----

void Player::setEnemy(BaseSprite* enemy) {
    // Keeps a type and an ID instead of a pointer: 1 for a player, 2 for a monster, -1 for none.
    // getEnemy asks FightManager again each time. A sprite of another kind leaves the former enemy
    // in place.
    if (!enemy) {
        m_nEnemyType = -1;
        m_nEnemyID = -1;
    } else if (dynamic_cast<GeneralMonster*>(enemy)) {
        m_nEnemyType = 2;
        m_nEnemyID = enemy->getID();
    } else if (dynamic_cast<Player*>(enemy)) {
        m_nEnemyType = 1;
        m_nEnemyID = enemy->getID();
    }
    setAutomatic(true);
}

BaseSprite* Player::getEnemy() const {
    FightManager* registry = FightManager::getInstance();
    if (m_nEnemyType == 1)
        return registry->getCurrentPlayer(m_nEnemyID);
    if (m_nEnemyType == 2)
        return registry->getCurrentMonster(m_nEnemyID);
    return nullptr;
}

// ---- touch ----

void Player::setSelector(engine::Ref* target, SpriteCallback began, SpriteCallback ended) {
    m_pTouchTarget = target;
    m_touchBegan = began;
    m_touchEnded = ended;
}

void Player::setAttackSelector(engine::Ref* target, SpriteCallback callback) {
    m_pAttackTarget = target;
    m_attackCallback = callback;
}

// ---- records ----

void Player::initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes) {
    // The own player and other players fill themselves from their records.
    engine::checkLine(kSource, "initPlayer", kInitPlayerLine);
    if (!record || !attributes)
        return;
    setID(record->m_nPlayerID);
    m_nGrade = attributes->m_nLevel;
    setTotalHp(attributes->m_nMaxHp);
    setHp(attributes->m_nHp);
    setTotalMp(attributes->m_nMaxMp);
    setMp(attributes->m_nMp);
    setTotalPp(attributes->m_nMaxPp);
    setPp(attributes->m_nPp);
    setIconID(record->m_nHeadID);
    // Equipment and job have to be filled in before updateShape below, which reads them to choose
    // weapon, wing, clothes and body art.
    m_pShowEquip->removeAllObjects();
    if (record->m_dicShowEquip)
        for (const auto& entry : record->m_dicShowEquip->entries())
            m_pShowEquip->setObject(entry.second, entry.first);
    setMoveSpeed(attributes->m_nMoveSpeed);
    setJob(Utils::conversionServerFactionIdToLocal(record->m_nJob));
    setPlayerName(record->m_strPlayerName);
    if (record->m_bHasFaction)
        setFactionName(record->m_strFactionName);
    setPlayerAppellationName(record->m_nAppellationID);
    bool riding = false;
    if (record->m_bOnHorse) {
        riding = true;
        // Made early so that the horse's ID and model are already on the figure when updateShape
        // reaches initBeast.
        if (createMountFigure()) {
            m_pBeast->setID(record->m_nHorseID);
            m_pBeast->setModleID(record->m_nHorseModelID);
        }
    }
    m_bIsBeast = riding;
    updateShape(m_nGrade);
    // Runs after updateShape because the layers must exist before the name plate can be moved to
    // the rider or to the walking body.
    setOnHorse(3, 3, riding, record->m_nHorseModelID, true);
}
