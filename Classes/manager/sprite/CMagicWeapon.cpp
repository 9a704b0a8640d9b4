/*
 * Runs a weapon sprite that belongs to a player and delivers its skill hits. attack stores the
 * target lists under the skill id and calls setAttack; useSkill queues the id. attackFoEffect then
 * empties the queue, makes a Skill for each id and, by its type, strikes at once or leaves a
 * MagicDate to a tagged timer on m_pAttackTimer. The weapon is hidden while that timer runs, and
 * visibleCallBack decides whether it shows again. The art is built from the frame cache by
 * initAction, and built again by loadResCallBack when the assets have arrived.
 */
#include "manager/sprite/CMagicWeapon.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "common/custom/CustomAudio.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/BarrageGroup.h"
#include "manager/effect/CBonePreview.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/player/MyPlayer.h"

namespace {

// The only drawn direction; 6 shows it mirrored.
constexpr int kDrawnDirection = SPRITE_DIRECTION_RIGHT;
constexpr int kMirroredDirection = SPRITE_DIRECTION_LEFT;
// The follow-up of the attack, when an art set has one.
constexpr int kFollowUpKey = kDrawnDirection + 10;
// Passed to computeDirection, so that angles come out as one of the two sides the weapon can show.
constexpr int kTwoDirections = 2;
constexpr float kCanvas = 512;
const engine::Size kWeaponSize(70, 120);

struct StateFrames {
    int state;
    int frames;
    float delay;
};
// The delay is per frame: a walk cycle takes 4 x 0.1 = 0.4 seconds, an attack 0.6, a stand cycle
// 4.
constexpr StateFrames kAnimations[] = {
    {SPRITE_STATE_STAND, 4, 1.0f},
    {SPRITE_STATE_WALK, 4, 0.1f},
    {SPRITE_STATE_ATTACK, 6, 0.1f},
};

// Skills with their own handling.
constexpr int kOwnerPointSkill = 180142;
constexpr int kInstantHitSkill = 63028;
constexpr int kFourHitSkill = 180111;
constexpr int kBarrageSkill = 180143;
constexpr int kFirstPhaseSkill = 180131;
constexpr int kOwnerEffectSkill = 180121;
constexpr int kOwnerSecondEffectSkills[] = {180163, 180132};
constexpr int kAtOnceSkills[] = {180122, 180112};
// Previews of these play from their timers; every other skill plays at once too.
constexpr int kTimedPreviewSkills[] = {180141, 180143, 180153, 180123, 180111, 180161};

struct HitTimer {
    int skillId;
    float seconds;
};
// Seconds from the start of the delivery to the final hit; a skill without an entry waits
// kDefaultHitSeconds.
constexpr HitTimer kFinalHitTimers[] = {
    {kBarrageSkill, 0.7f}, {180161, 1.5f}, {180153, 2.7f}, {180123, 1.0333f}};
constexpr float kDefaultHitSeconds = 0.7f;
constexpr float kFirstPartialHit = 0.7f;
constexpr float kNextPartialHit = 0.5f;
constexpr int kPartialHits = 3;

constexpr float kOwnerPointLift = 50;
constexpr float kBarrageLift = 100;
constexpr float kBarrageSeconds = 0.6f;
constexpr float kBarrageSpread = 0.15f;
constexpr float kSecondEffectValue = 2.0f;

template <std::size_t N> bool among(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The copy is a new array with the same entries, so later changes to the source list don't reach
// it. A null list becomes an empty array, not null.
engine::Array* copyOf(engine::Array* list) {
    engine::Array* copy = engine::Array::create();
    if (list)
        for (engine::Ref* entry : list->data())
            copy->addObject(entry);
    return copy;
}

// Gives 0 for a null list, an index past the end or an entry that isn't an Integer.
int intAt(engine::Array* list, std::size_t index) {
    auto* value =
        list && index < list->count() ? dynamic_cast<engine::Integer*>(list->objectAtIndex(index)) : nullptr;
    return value ? value->getValue() : 0;
}

} // namespace

// ---- MagicDate ----

CMagicWeapon::MagicDate* CMagicWeapon::MagicDate::create(engine::Array* first, engine::Array* second,
                                                         int skillId) {
    auto* hit = new MagicDate();
    // The hit holds its own lists, because a later attack with the same skill id replaces the
    // stored ones while this hit may still wait for its timer.
    hit->m_pFirst = copyOf(first);
    hit->m_pSecond = copyOf(second);
    hit->m_nSkillId = skillId;
    hit->autorelease();
    return hit;
}

// ---- Life ----

CMagicWeapon* CMagicWeapon::createMagicWeapon() {
    return engine::createNode<CMagicWeapon>();
}

// Both bounds belong to tier 2: level 7 gives 1, levels 8 to 14 give 2, level 15 gives 3.
int CMagicWeapon::artTier(int level) {
    if (level < 8)
        return 1;
    return level <= 14 ? 2 : 3;
}

bool CMagicWeapon::init() {
    if (!BaseSprite::init())
        return false;
    m_pSkillTargets = engine::IntDictionary::create();
    m_pSkillTargetsSecond = engine::IntDictionary::create();
    m_pPendingSkills = engine::Array::create();
    // An empty sprite that only carries timers. As they run here and not on m_pAction, the
    // stopAllActions in setAction doesn't cancel a waiting hit.
    m_pAttackTimer = engine::Sprite::create();
    addChild(m_pAttackTimer);
    m_figureSize = kWeaponSize;
    setContentSize(kWeaponSize);
    m_nState = SPRITE_STATE_STAND;
    m_nDirection = kDrawnDirection;
    m_pActionDic = engine::IntDictionary::create();
    m_pSecondBody = engine::Sprite::create();
    if (!m_pSecondBody)
        return false;
    addChild(m_pSecondBody);
    return true;
}

CMagicWeapon::~CMagicWeapon() {
    // The scheduled sound calls a lambda that captures this, so it must not outlive the weapon.
    engine::Director::getInstance()->getScheduler()->unschedule("playMusic", this);
}

void CMagicWeapon::onEnter() {
    Player::onEnter();
    clearPendingHits();
}

void CMagicWeapon::onExit() {
    clearPendingHits();
    Player::onExit();
}

// Drops the hits that haven't struck yet, so none lands after the weapon has left the scene or
// carries over when it enters again. The timer's lambdas hold references to their hit as well, so
// clearing the list alone wouldn't stop a delivery.
void CMagicWeapon::clearPendingHits() {
    m_pendingHits.clear();
    if (!m_bDelivering)
        return;
    // The timer holding the hits was also the one to show the weapon again.
    m_bDelivering = false;
    m_pAttackTimer->stopActionByTag(kHideTimerTag);
    visibleCallBack();
}

void CMagicWeapon::initMagicWeapon(int id, int ownerId, const std::string& name, int avatarId, int level,
                                   short x, short y, short speed) {
    setID(id);
    m_nPlayerId = ownerId;
    m_strName = name;
    m_nAvId = avatarId;
    setGrade(level);
    m_entryPoint = engine::Point(x, y);
    setPosition(m_entryPoint);
    setMoveSpeed(speed);
    // This comes last because initAction needs the avatar id and level for the frame names, and
    // the owner id to tell whether the weapon belongs to the own player.
    initAction(true);
}

// With load set, the assets are requested and the animations are built at once from whatever the
// cache holds. loadResCallBack passes false, so that their arrival doesn't ask for them again.
bool CMagicWeapon::initAction(bool load) {
    const int tier = artTier(m_nGrade);
    if (load)
        CustomAssetManager::sharedAssetManager()->loadMagicWeaponAsset(
            m_nAvId, tier, this,
            static_cast<CustomAssetManager::AssetCallback>(&CMagicWeapon::loadResCallBack),
            ownerIsOwnPlayer());
    // The body sprite is made once; later calls, as from updateShape, keep it and replace only the
    // animations.
    if (!m_pAction) {
        m_pAction = engine::Sprite::create();
        if (!m_pAction)
            return false;
        addChild(m_pAction);
        setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pAction->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        m_pAction->setContentSize(engine::Size(kCanvas, kCanvas));
    }
    releaseFrames();
    for (const StateFrames& run : kAnimations) {
        engine::IntDictionary* directions = engine::IntDictionary::create();
        // Only the drawn direction is stored, since setAction flips the sprite for the other side.
        directions->setObject(buildAnimation(tier, run.state, run.frames, run.delay), kDrawnDirection);
        m_pActionDic->setObject(directions, run.state);
    }
    return true;
}

engine::Animation* CMagicWeapon::buildAnimation(int tier, int state, int frames, float delay) const {
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < frames; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, kFrameFormat, m_nAvId, tier, state, kDrawnDirection, i);
        engine::SpriteFrame* frame = cache->spriteFrameByName(name);
        // A frame that isn't in the cache is replaced by the default one, which keeps the frame
        // count and timing. When the default is missing too, the frame is left out and the
        // animation gets shorter.
        if (!frame) {
            engine::log("have a kong --- %d,%d", state, kDrawnDirection);
            frame = cache->spriteFrameByName(kDefaultFrame);
        }
        if (frame)
            animation->addSpriteFrame(frame);
    }
    return animation;
}

void CMagicWeapon::loadResCallBack(engine::Ref* object) {
    (void)object;
    initAction(false);
    // The sprite may still be playing the animation built before the assets came, so standing is
    // started again with the new frames.
    setStand();
}

void CMagicWeapon::updateShape(int avatarId, int level) {
    // Only the level, and with it the art tier, can change here; a call for another avatar is
    // ignored.
    if (avatarId != m_nAvId)
        return;
    setGrade(level);
    initAction(true);
    reUpdataImage();
}

// ---- Playing ----

bool CMagicWeapon::setAction(bool loop) {
    // When this handles the figure, the call counts as done and no animation is started.
    if (showHiddenFigure())
        return true;
    if (!m_pAction)
        return false;
    // Both directions share one set of frames and differ only in the flip. Any other direction is
    // refused before the running animation is stopped.
    if (m_nDirection == kMirroredDirection)
        m_pAction->setFlipX(true);
    else if (m_nDirection == kDrawnDirection)
        m_pAction->setFlipX(false);
    else
        return false;
    auto* directions = m_pActionDic ? m_pActionDic->objectForKeyAs<engine::IntDictionary>(m_nState) : nullptr;
    auto* animation = directions ? directions->objectForKeyAs<engine::Animation>(kDrawnDirection) : nullptr;
    if (!animation)
        return false;
    m_pAction->stopAllActions();
    if (loop) {
        m_pAction->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        return true;
    }
    // A single run ends with actionForCallback, which takes the weapon back to standing after an
    // attack. A loop has no end and needs no callback.
    std::vector<engine::FiniteTimeAction*> steps{engine::Animate::create(animation)};
    if (m_nState == SPRITE_STATE_ATTACK)
        if (auto* followUp = directions->objectForKeyAs<engine::Animation>(kFollowUpKey))
            steps.push_back(engine::Animate::create(followUp));
    steps.push_back(engine::CallFunc::create(this, &CMagicWeapon::actionForCallback));
    m_pAction->runAction(engine::Sequence::create(steps));
    return true;
}

// A single run starts afresh whatever restart says; a loop that needn't restart is left running
// and reported as success.
bool CMagicWeapon::setAction(bool loop, bool restart) {
    if (!loop)
        return setAction(false);
    return restart ? setAction(true) : true;
}

bool CMagicWeapon::setStand() {
    setState(SPRITE_STATE_STAND);
    return setAction(true);
}

bool CMagicWeapon::setWalk() {
    setState(SPRITE_STATE_WALK);
    return setAction(true);
}

void CMagicWeapon::setStateAndLoop(int directionOrAngle, int state, bool loop, bool isDirection) {
    const int direction = isDirection ? directionOrAngle : computeDirection(directionOrAngle, kTwoDirections);
    // An unchanged loop goes on from its current frame. Restarting it on each small step of a walk
    // would hold the weapon at its first frames.
    if (direction == m_nDirection && state == m_nState) {
        setAction(loop, false);
        return;
    }
    setDirectionAndState(direction, state);
    setAction(loop, true);
}

void CMagicWeapon::setStateAndLoop(int state, bool loop) {
    setStateAndLoop(m_nDirection, state, loop, true);
}

void CMagicWeapon::setDirectionWithPoint(const engine::Point& from, const engine::Point& to) {
    int direction = m_nDirection;
    // Two equal points have no angle between them, so the weapon keeps facing the way it does.
    if (from != to)
        direction = computeDirection(static_cast<int>(Utils::getPointForDegree(to - from)), kTwoDirections);
    setStateAndLoop(direction, SPRITE_STATE_JUMP, false, true);
}

void CMagicWeapon::actionForCallback() {
    // Other states stay as they are when a single run ends.
    if (m_nState == SPRITE_STATE_INJURED || m_nState == SPRITE_STATE_ATTACK)
        setStand();
}

bool CMagicWeapon::setWalk(const engine::Point& point, bool translucent) {
    // The opacity is set even when the point is the current position and the walk itself returns
    // false.
    setMagicOpacity(translucent);
    return setWalk(point);
}

bool CMagicWeapon::setWalk(const engine::Point& point) {
    if (point == getPosition())
        return false;
    // The angle is taken before the move; afterwards the difference would be zero and the
    // direction lost.
    const double angle = Utils::getPointForDegree(point - getPosition());
    setPosition(point);
    setStateAndLoop(static_cast<int>(angle), SPRITE_STATE_WALK, true, false);
    return true;
}

void CMagicWeapon::setMagicOpacity(bool translucent) {
    BaseSprite::setActionOpacity(translucent ? 100 : 255);
}

bool CMagicWeapon::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
    // Declines the touch, so the weapon doesn't claim it.
    return false;
}

// ---- Skills ----

bool CMagicWeapon::useSkill(int skillId, BaseSprite* target, bool flag) {
    (void)flag;
    setEnemy(target);
    useNoSkill();
    m_nAttackType = 2;
    // An id of 0 still sets the enemy and the attack type, but queues no skill.
    if (skillId == 0)
        return true;
    m_pPendingSkills->addObject(engine::Integer::create(skillId));
    Skill* skill = Skill::create(skillId);
    const float reach = skill ? skill->getDistance() : 0;
    // A skill that can't be made or has a distance of 0 falls back to the default battle distance.
    m_fBattleDistance = reach != 0 ? reach : static_cast<float>(m_nDefaultBattleDistance);
    return true;
}

bool CMagicWeapon::attack(BaseSprite* target, engine::Array* firstList, engine::Array* secondList,
                          int skillId, int skillLevel, bool preview) {
    (void)skillLevel;
    // A preview needs no target lists, so it skips the check below and stores nothing.
    if (preview) {
        setPreview(true);
        Player::useSkill(skillId);
        return setAttack();
    }
    // Both lists must have entries; otherwise the attack is refused before the enemy, the queue or
    // the stored lists change.
    if (!firstList || !secondList || firstList->count() == 0 || secondList->count() == 0)
        return false;
    if (target)
        useSkill(skillId, target, true);
    else
        Player::useSkill(skillId);
    // Stored before setAttack, so the lists are in place when the effect looks them up by skill
    // id. A new attack with the same id replaces them.
    m_pSkillTargets->setObject(copyOf(firstList), skillId);
    m_pSkillTargetsSecond->setObject(copyOf(secondList), skillId);
    // With an enemy, the weapon turns to face it first; without one it attacks in its present
    // direction.
    if (BaseSprite* enemy = getEnemy()) {
        const int angle = static_cast<int>(Utils::getPointForDegree(enemy->getPosition() - getPosition()));
        setDirection(computeDirection(angle, kTwoDirections));
    }
    return setAttack();
}

// Doubles as the busy sign: while the tagged timer runs, attackFoEffect starts no further skill of
// type 0, 2 or 6.
bool CMagicWeapon::hideTimerRuns() const {
    return m_pAttackTimer->getActionByTag(kHideTimerTag) != nullptr;
}

// Hides the weapon for kHideSeconds without any hit attached. The cast picks the visibleCallBack
// without parameters.
void CMagicWeapon::hideForSkill() {
    setVisible(false);
    engine::Action* timer = engine::Sequence::create(
        engine::DelayTime::create(kHideSeconds),
        engine::CallFunc::create(this,
                                 static_cast<void (CMagicWeapon::*)()>(&CMagicWeapon::visibleCallBack)));
    timer->setTag(kHideTimerTag);
    m_pAttackTimer->runAction(timer);
}

// May be null, in a preview as in a fight, so callers check it before use.
Player* CMagicWeapon::owner() const {
    if (m_bPreview)
        return CBonePreview::getInstance()->getPreviewPlayer();
    FightManager* registry = FightManager::getExistingInstance();
    return registry ? registry->getCurrentPlayer(m_nPlayerId) : nullptr;
}

bool CMagicWeapon::ownerIsOwnPlayer() const {
    FightManager* registry = FightManager::getExistingInstance();
    Player* own = registry ? registry->getCurrentPlayer() : nullptr;
    return own && own->getID() == m_nPlayerId;
}

// A preview plays the phase without targets. In a fight both lists must be there, or nothing is
// struck.
void CMagicWeapon::strike(int skillId, engine::Array* first, engine::Array* second, int phase) {
    FightManager* registry = FightManager::getInstance();
    if (m_bPreview)
        registry->attackPerviewLyh(skillId, phase);
    else if (first && second)
        registry->attackEnemys(this, skillId, first, second, phase);
}

// Reads the lists that attack stored under the id; they stay there after the strike, which lets a
// late callback use them.
void CMagicWeapon::strikeStored(int skillId, int phase) {
    strike(skillId, dynamic_cast<engine::Array*>(m_pSkillTargets->objectForKey(skillId)),
           dynamic_cast<engine::Array*>(m_pSkillTargetsSecond->objectForKey(skillId)), phase);
}

void CMagicWeapon::playOnMap(Skill* skill) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->skillCallBack(skill);
}

void CMagicWeapon::attackFoEffect() {
    m_bAttacked = true;
    const bool own = ownerIsOwnPlayer();
    // A copy: a delivery may queue again.
    const std::vector<engine::Ref*> queued = m_pPendingSkills->data();
    engine::RefPtr<engine::Array> keep = m_pPendingSkills;
    for (engine::Ref* entry : queued) {
        const int skillId = static_cast<engine::Integer*>(entry)->getValue();
        if (own) {
            // playMusic reads the id from this field when the scheduled call fires, after the time
            // CustomAudio gives for the skill. Only the own player's weapon makes the sound.
            m_nSoundSkillId = skillId;
            engine::Director::getInstance()->getScheduler()->schedule(
                [this](float dt) { playMusic(dt); }, this, "playMusic", 0, 0,
                CustomAudio::shareCustomAudio()->getSkillTime(skillId), false);
        }
        Skill* skill = Skill::create(skillId);
        if (!skill)
            continue;
        skill->setFrameKind(Skill::kFrameKindBone);
        skill->setPreview(m_bPreview);
        const int type = skill->getType();
        // Skills of these types get no effect, hide or strike from the weapon.
        if (type == 3 || type == 4 || type == 5)
            continue;
        skill->refreshEffect(skill->getEffectId0());
        skill->setPosition(getPositionX(), getPositionY() + getContentSize().height);
        if (type == 1 || type == 2)
            skill->setArriveTarget(false);
        Player* caster = owner();
        if (type == 0 || type == 6) {
            // This skill starts 50 above its owner instead of above the weapon, except in a
            // preview.
            if (skillId == kOwnerPointSkill && !m_bPreview && caster)
                skill->setPosition(caster->getPosition() + engine::Point(0, kOwnerPointLift));
            if (!hideTimerRuns()) {
                hideForSkill();
                playOnMap(skill);
            }
        } else if (type == 1) {
            // This one strikes without hiding the weapon, and does nothing in a preview.
            if (skillId == kInstantHitSkill) {
                if (!m_bPreview)
                    strikeStored(skillId, 0);
                continue;
            }
            if (!hideTimerRuns())
                hideForSkill();
            // The strike comes at once even when the weapon is already hidden; only the hiding is
            // skipped then.
            strikeStored(skillId, 2);
        } else if (type == 2 && !hideTimerRuns()) {
            auto* first = dynamic_cast<engine::Array*>(m_pSkillTargets->objectForKey(skillId));
            auto* second = dynamic_cast<engine::Array*>(m_pSkillTargetsSecond->objectForKey(skillId));
            // Checked before the weapon is hidden, because without a delivery no timer would show
            // it again.
            if (!m_bPreview && (!first || !second))
                continue;
            MagicDate* hit = m_bPreview ? MagicDate::create(nullptr, nullptr, skillId)
                                        : MagicDate::create(first, second, skillId);
            setVisible(false);
            m_pendingHits.emplace_back(hit);
            // startDelivery comes before playOnMap, since it may first move the skill to its
            // owner.
            startDelivery(skill, hit);
            playOnMap(skill);
            if (m_bPreview && !among(kTimedPreviewSkills, skillId))
                FightManager::getInstance()->attackPerviewLyh(skillId, 2);
        }
    }
    m_pPendingSkills->removeAllObjects();
}

// Builds one timed sequence for the hit. The lambdas hold a reference to it, so it lives until the
// sequence is gone, even after it has left m_pendingHits.
void CMagicWeapon::startDelivery(Skill* skill, MagicDate* hit) {
    const int skillId = hit->getSkillId();
    engine::RefPtr<MagicDate> held(hit);
    std::vector<engine::FiniteTimeAction*> steps;
    auto call = [this](std::function<void()> fn) { return engine::CallFunc::create(std::move(fn), this); };
    auto finalHit = [this, held] { visibleCallBack(held.get()); };
    // The hit leaves the set when the weapon shows again.
    auto showAgain = [this, held] {
        m_bDelivering = false;
        removePending(held.get());
        visibleCallBack();
    };
    Player* caster = owner();
    if (skillId == kFourHitSkill) {
        // The partial hits fall at 0.7, 1.2 and 1.7 seconds and the final one at 2.2, four in all.
        for (int i = 0; i < kPartialHits; ++i) {
            steps.push_back(engine::DelayTime::create(i == 0 ? kFirstPartialHit : kNextPartialHit));
            steps.push_back(call([this, held] { visibleCallBack1(held.get()); }));
        }
        steps.push_back(engine::DelayTime::create(kNextPartialHit));
        steps.push_back(call(finalHit));
    } else if (skillId == kOwnerEffectSkill || among(kOwnerSecondEffectSkills, skillId) ||
               among(kAtOnceSkills, skillId)) {
        // These skills play on the owner, if there is one. The timer then only waits out the hide
        // time and shows the weapon; of this group, just kAtOnceSkills strike from here, before
        // the timer is even started.
        if (caster && skillId == kOwnerEffectSkill)
            caster->skillCallBack(skill);
        else if (caster && among(kOwnerSecondEffectSkills, skillId))
            caster->skillCallBack(skill, static_cast<int>(kSecondEffectValue), m_bPreview);
        steps.push_back(engine::DelayTime::create(kHideSeconds));
        steps.push_back(call(showAgain));
        if (among(kAtOnceSkills, skillId))
            strike(skillId, hit->getFirst(), hit->getSecond(), 2);
    } else {
        if (skillId == kBarrageSkill && caster)
            skill->setPosition(caster->getPosition() + engine::Point(0, kBarrageLift));
        float seconds = kDefaultHitSeconds;
        for (const HitTimer& timer : kFinalHitTimers)
            if (timer.skillId == skillId)
                seconds = timer.seconds;
        // Skill 180153 hits after 2.7 seconds, for example, and an id missing from the table after
        // 0.7.
        steps.push_back(engine::DelayTime::create(seconds));
        steps.push_back(call(finalHit));
    }
    m_pAttackTimer->stopActionByTag(kHideTimerTag);
    engine::Action* timer = engine::Sequence::create(steps);
    timer->setTag(kHideTimerTag);
    // Tells clearPendingHits that the tagged timer belongs to a hit and must be stopped with it;
    // the plain timer from hideForSkill leaves the flag alone.
    m_bDelivering = true;
    m_pAttackTimer->runAction(timer);
}

void CMagicWeapon::removePending(MagicDate* hit) {
    // A hit that is no longer in the list is passed over, as happens for the second and later hits
    // of kFourHitSkill.
    auto it = std::find(m_pendingHits.begin(), m_pendingHits.end(), hit);
    if (it != m_pendingHits.end())
        m_pendingHits.erase(it);
}

void CMagicWeapon::visibleCallBack() {
    setVisible(true);
    FightManager* registry = FightManager::getExistingInstance();
    // The weapon stays hidden when other players are switched off and its owner isn't the own
    // player. Without a registry or a current player it shows.
    if (registry && registry->getCurrentPlayer() && !registry->getShowOrHideOtherPlayer() &&
        !ownerIsOwnPlayer())
        setVisible(false);
}

// A partial hit: it strikes but leaves the weapon hidden and m_bDelivering set, as the same timer
// still has hits to come.
void CMagicWeapon::visibleCallBack1(MagicDate* hit) {
    if (!hit)
        return;
    engine::RefPtr<MagicDate> keep(hit);
    removePending(hit);
    strike(hit->getSkillId(), hit->getFirst(), hit->getSecond(), 2);
}

void CMagicWeapon::visibleCallBack(MagicDate* hit) {
    if (!hit)
        return;
    // Removing the hit from the list may drop its last reference, and its lists are still needed
    // for the strike.
    engine::RefPtr<MagicDate> keep(hit);
    // Cleared before the strike, since the tagged timer has done its work and clearPendingHits has
    // nothing left to stop.
    m_bDelivering = false;
    removePending(hit);
    const int skillId = hit->getSkillId();
    if (skillId == kFirstPhaseSkill)
        strike(skillId, hit->getFirst(), hit->getSecond(), 1);
    else if (skillId == kBarrageSkill)
        launchBarrage(hit);
    else
        strike(skillId, hit->getFirst(), hit->getSecond(), 2);
    // Not the hide timer: the next skill may start and play meanwhile.
    m_pAttackTimer->runAction(engine::Sequence::create(
        engine::DelayTime::create(kShowAgainSeconds),
        engine::CallFunc::create(this,
                                 static_cast<void (CMagicWeapon::*)()>(&CMagicWeapon::visibleCallBack))));
}

// Sends the barrage sprites from the owner to the target, or between the preview's own points. If
// an end point or the parent node is missing, nothing is launched and no callback follows.
void CMagicWeapon::launchBarrage(MagicDate* hit) {
    engine::Point from;
    engine::Point to;
    engine::Node* parent = nullptr;
    if (m_bPreview) {
        CBonePreview* preview = CBonePreview::getInstance();
        if (!preview->getPreviewPlayer())
            return;
        from = preview->getPreviewPlayer()->getPosition();
        to = preview->getPoint();
        parent = preview->getPreviewNode();
    } else {
        Player* caster = owner();
        // The first entries of the two lists together name the target; a missing entry counts as
        // 0.
        BaseSprite* target = FightManager::getInstance()->getMonsterOrPlayer(intAt(hit->getFirst(), 0),
                                                                             intAt(hit->getSecond(), 0));
        if (!caster || !target)
            return;
        from = caster->getPosition();
        to = target->getPosition();
        parent = GameMap::getExistingInstance();
    }
    if (!parent)
        return;
    engine::Array* sprites = engine::Array::create();
    // Sprites that can't be made are left out, so the group may get fewer than kBarrageSprites.
    for (int i = 0; i < kBarrageSprites; ++i)
        if (engine::Sprite* sprite = engine::Sprite::create(kBarrageImage))
            sprites->addObject(sprite);
    if (BarrageGroup* barrage = BarrageGroup::createGroup(
            from, to, kBarrageSeconds, kBarrageSpread, this,
            static_cast<engine::SelCallFuncN>(&CMagicWeapon::BarrageGroupCallBack), parent, sprites))
        barrage->play();
}

void CMagicWeapon::BarrageGroupCallBack(engine::Node* node) {
    (void)node;
    // The MagicDate isn't passed along to this callback, so the strike uses the lists stored under
    // the skill id.
    strikeStored(kBarrageSkill, 2);
}

void CMagicWeapon::playMusic(float dt) {
    (void)dt;
    // Takes the timer off first, so the sound plays once for each scheduling.
    engine::Director::getInstance()->getScheduler()->unschedule("playMusic", this);
    CustomAudio::shareCustomAudio()->playGameMusicForSkill(m_nSoundSkillId);
}
