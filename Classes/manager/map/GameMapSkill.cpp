// The map's skill effects: launching, flight, queued and batched hits, the
// particle and bone hits with their front, ground and chained animations,
// the demon pot's copies, the opening battle's kept animations and souls,
// and the fixed markers of one dungeon.
#include <cmath>
#include <string>
#include <utility>

#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBacthEffect.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/CBonePreview.h"
#include "manager/effect/ParticleManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace {

constexpr int kRingSkill = 5;
constexpr int kInPlaceSkill = 2;
// The effect kind of the own player's particle effect; kind 2 is a bone
// animation, any other the ultimate particle effect.
constexpr int kOwnParticleKind = 1;

// The ring's six hits, in units of 0.9 x the skill's distance from its
// centre, 0.08 s apart.
const engine::Point kRing[] = {{-1, 0}, {-0.5f, 0.65f}, {0.5f, 0.65f},
                               {1, 0},  {0.5f, -0.65f}, {-0.5f, -0.65f}};
constexpr float kRingReach = 0.9f;
constexpr float kRingStep = 0.08f;
// A queued hit strikes 0.3 s after it was taken, moved by this.
constexpr float kStrikeDelay = 0.3f;
const engine::Point kQueuedHitShift(-15, -20);
// The in-place effect that waits before it strikes.
constexpr int kDelayedEffect = 10443;

// The four skill batches, in the map's order.
constexpr int kBatchEffects[4] = {10360, 10363, 10453, 10443};

constexpr float kParticleHitSeconds = 2.2f;
constexpr int kParticleHideTag = 0x5E0108;

// Hits of these effects sit a tenth of their height lower on the preview stage.
bool lowerInPreview(int id) {
    return id == 180132 || id == 180151 || id == 180163;
}
// Chained animations that sit an eighth of the node's height lower.
bool lowerInChain(int id) {
    return id == 180216 || id == 180221 || id == 180224 || id == 180225;
}

// The five places of a chain's copies, taken in turn from a random start.
const engine::Point kCopyOffsets[5] = {{-150, 50}, {-120, -110}, {120, -110}, {150, 50}, {0, 140}};
constexpr float kCopyStep = 0.2f;
constexpr float kSoulSeconds = 3;

// The user data is cast without a check, so nodes passed here must carry a T_RESOURCE or nothing.
// A null result means there is no record, and the callers then skip the front, ground and chain
// steps.
const T_RESOURCE* recordOf(const engine::Node* node) {
    return node ? static_cast<const T_RESOURCE*>(node->getUserData()) : nullptr;
}

// Yields null for a null node, for one without a user object and for one whose user object is of
// another type, so callers need a single test before they play anything.
engine::LayoutAnimationManager* timelineOf(engine::Node* node) {
    return node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

// Puts the node on that parent at z, moving it there from another parent.
void putOn(engine::Node* node, engine::Node* parent, int z) {
    if (node->getParent() == parent) {
        parent->reorderChild(node, z);
        return;
    }
    // The old parent may own the last reference, so the node is held until the new parent has it.
    // Removal without cleanup keeps the actions that are running on the node.
    engine::RefPtr<engine::Node> held(node);
    if (node->getParent())
        node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
}

// Treats the position as the lower left corner, as placeBone does. A 40 x 60 bone placed for the
// point (100, 100) sits at (80, 65), and its centre comes back as (100, 95), because placeBone
// also lowers it by 5.
engine::Point centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getPosition() + engine::Point(size.width / 2, size.height / 2);
}

float randomIn(int from, int to) {
    return static_cast<float>(Utils::getRand(from, to));
}

CBoneAnimatManager* pool() {
    return CBoneAnimatManager::getInstance();
}

engine::Node* previewStage() {
    return CBonePreview::getInstance()->getPreviewNode();
}

void trackInPreview(engine::Node* node, bool preview) {
    if (preview)
        SkillPlayManager::getInstance()->addSkillPlayNode(node);
}

// Asks for an existing manager first, so that a finished animation does not create one merely to
// be taken off its list.
void untrack(engine::Node* node) {
    if (SkillPlayManager::hasInstance())
        SkillPlayManager::getInstance()->callBackSkillplay(node);
}

} // namespace

// ---- Timers ----

engine::Node* GameMap::skillTimer() {
    // The timer is an empty child node of the map whose actions carry the delays of strikes and
    // copies. Removing it with cleanup cancels those delays together.
    if (!m_pSkillTimer)
        m_pSkillTimer = engine::Node::create();
    if (m_pSkillTimer->getParent() != this) {
        // Off the map its pending strikes were cancelled, so the hits they
        // would have taken leave the queue too.
        m_pQueuedSkills->removeAllObjects();
        if (m_pSkillTimer->getParent())
            m_pSkillTimer->removeFromParentAndCleanup(true);
        addChild(m_pSkillTimer.get());
    }
    return m_pSkillTimer.get();
}

// Each call starts a sequence of its own on the timer, so delays run side by side and do not wait
// for one another. What the call needs later must be held by its captures.
void GameMap::after(float seconds, std::function<void()> call) {
    skillTimer()->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                     engine::CallFunc::create(std::move(call))));
}

// Lets go of what the map remembers but takes no node off its parent. Timers already started may
// still fire, and addSkillIntervalCallBack then finds the queue empty. Animations that were kept
// count as ordinary ones for magicCallBack from here on.
void GameMap::clearSkillEffects() {
    m_pQueuedSkills->removeAllObjects();
    m_pScriptedAnimations->removeAllObjects();
    m_pRememberedAnimation = nullptr;
    m_pRememberedGround = nullptr;
    m_analogyRequests.clear();
}

// ---- Launch and flight ----

void GameMap::addSkill(Skill* skill, const engine::Point& point) {
    if (!skill)
        return;
    // Keeps the skill alive through the changes of parent below and through skillCallBack, which
    // removes it from the map.
    engine::RefPtr<Skill> held(skill);
    MyPlayer* own = m_pMyPlayer.get();
    switch (skill->getType()) {
    case kRingSkill: {
        const float half = own ? own->getContentSize().width / 2 : 0;
        const float d = kRingReach * skill->getDistance();
        // With a distance of 200, d is 180, so the centre lies 27 left of the middle of the
        // player's width and 108 above the point. The first hit then lands another 180 to the
        // left.
        const engine::Point centre(point.x + half - 0.15f * d, point.y + 0.6f * d);
        for (std::size_t i = 0; i < std::size(kRing); ++i) {
            // The hits are separate Skill objects because they have their own positions and times,
            // from 0 to 0.4 s. They take over the preview flag, frame kind and current effect; the
            // skill passed in is never put on the map itself.
            Skill* hit = Skill::create(skill->getId());
            if (!hit)
                continue;
            hit->setPreview(skill->getPreview());
            hit->setFrameKind(skill->getFrameKind());
            hit->refreshEffect(skill->getCurrentEffect());
            addSkillInterval(hit, centre + kRing[i] * d, kRingStep * static_cast<float>(i));
        }
        return;
    }
    case kInPlaceSkill:
        if (skill->getFrameKind() == Skill::kFrameKindBone)
            return;
        // Placed before its batch sprites, which start at the skill.
        if (own)
            skill->setContentSize(own->getContentSize());
        putOn(skill, this, own ? own->getZOrder() : zOrderForY(point.y));
        skill->setPosition(point);
        setBacthNode(skill);
        // The lambda captures the held reference, so the skill survives the 0.3 s wait even if the
        // map drops it in the meantime.
        if (skill->getCurrentEffect() == kDelayedEffect)
            after(kStrikeDelay, [this, held] { skillCallBack(held.get()); });
        else
            skillCallBack(skill);
        return;
    default: {
        // Skills of the remaining types fly: they are listed in m_pSkills, which moveSkill walks
        // through, and start out turned toward the foot of the target, at the middle of its width.
        m_pSkills->addObject(skill);
        putOn(skill, this, own ? own->getZOrder() : zOrderForY(point.y));
        skill->setPosition(point);
        BaseSprite* target = skill->getTargetSprite();
        const engine::Point aim =
            target ? target->getPosition() + engine::Point(target->getContentSize().width / 2, 0) : point;
        skill->setRotation(static_cast<float>(Utils::getPointForDegree(aim - point)) - 90);
        return;
    }
    }
}

void GameMap::moveSkill(float dt) {
    const float step = kSkillSpeed * dt;
    // A copy: the array may change while the skills move.
    const std::vector<engine::Ref*> skills = m_pSkills->data();
    for (engine::Ref* object : skills) {
        auto* skill = dynamic_cast<Skill*>(object);
        // A skill without a target stays where it was launched. Flight aims at the middle of the
        // target's body and is worked out anew on each call, so it follows a target that moves.
        BaseSprite* target = skill ? skill->getTargetSprite() : nullptr;
        if (!target)
            continue;
        const engine::Size size = target->getContentSize();
        const engine::Point aim = target->getPosition() + engine::Point(size.width / 2, size.height / 2);
        const double angle = Utils::getPointForDegree(aim - skill->getPosition());
        skill->setRotation(10);
        // The angle turns clockwise; the move counter-clockwise.
        const double radians = (360.0 - angle) * M_PI / 180.0;
        const engine::Point at =
            skill->getPosition() + engine::Point(static_cast<float>(std::cos(radians)) * step,
                                                 static_cast<float>(std::sin(radians)) * step);
        skill->setPosition(at);
        // Tested after the move and against one step, so a fast skill counts as arrived before it
        // can jump back and forth across the aim. Only the flag is set; the skill stays in the
        // list and on the map.
        if (Utils::getTwoPointDistance(at, aim) <= step)
            skill->setArriveTarget(true);
    }
}

// The strike itself: the frame kind decides where the effect node comes from and how it is placed.
// The skill only lends its position, z order and preview flag, so it is removed last, once the
// effect has read them.
void GameMap::skillCallBack(Skill* skill) {
    if (!skill)
        return;
    // The parent may own the last reference, and the skill is still used up to the removal at the
    // end.
    engine::RefPtr<Skill> held(skill);
    const int effect = skill->getCurrentEffect();
    ParticleManager* particles = ParticleManager::getInstance();
    switch (skill->getFrameKind()) {
    case kOwnParticleKind:
        setNodeNoMagic(particles->getMyPlayerEffect(effect), skill);
        break;
    case Skill::kFrameKindBone:
        setNodeMagic(pool()->getBoneAnimat(effect, true), skill, effect);
        break;
    default:
        setNodeNoMagic(particles->getUltimateParticle(effect), skill);
        break;
    }
    skill->removeFromParent();
}

// ---- Queued and batched hits ----

void GameMap::addSkillInterval(Skill* skill, const engine::Point& point, float delay) {
    if (!skill)
        return;
    // Must come before the skill is queued. When the timer has to be attached anew, skillTimer
    // empties the queue, and a skill added earlier would be lost with it.
    skillTimer();
    m_pQueuedSkills->addObject(skill);
    putOn(skill, this, zOrderForY(point.y));
    skill->setPosition(point);
    // The callback is not told which skill it is for; it takes the head of the queue. Skills
    // therefore have to be queued in the order in which their delays run out, as the ring does
    // with 0, 0.08, 0.16 s and so on.
    after(delay, [this] { addSkillIntervalCallBack(); });
}

void GameMap::addSkillIntervalCallBack() {
    // A timer can outlast its queue entry, since clearSkillEffects empties the queue without
    // stopping the timers.
    if (m_pQueuedSkills->count() == 0)
        return;
    // The reference is taken before the entry leaves the queue, which may have been holding the
    // skill.
    engine::RefPtr<Skill> skill(dynamic_cast<Skill*>(m_pQueuedSkills->objectAtIndex(0)));
    m_pQueuedSkills->removeObjectAtIndex(0);
    if (!skill)
        return;
    // Moved before the batch sprites are placed, because setBacthNode reads the skill's position.
    skill->setPosition(skill->getPosition() + kQueuedHitShift);
    setBacthNode(skill.get());
    if (skill->getParent() == this)
        reorderChild(skill.get(), kQueuedHitZ);
    // The second wait carries the skill in its capture, since it is no longer in the queue.
    after(kStrikeDelay, [this, skill] { skillCallBack(skill.get()); });
}

engine::SpriteBatchNode* GameMap::getSpriteBacthParent(int effectId) {
    // The index found in kBatchEffects is used for m_pSkillBatches, so both must keep the same
    // order. setBacthNode asks for whatever effect a skill has, so an id outside the table logs
    // the line below and gets no batch sprites.
    for (std::size_t i = 0; i < std::size(kBatchEffects); ++i)
        if (kBatchEffects[i] == effectId)
            return m_pSkillBatches[i].get();
    engine::log("error not found %d", effectId);
    return nullptr;
}

void GameMap::addSpriteToBacthNode(int effectId, engine::Sprite* sprite) {
    // A sprite that already has a parent is left there, as a node can have only one. Its position
    // is still updated by setBacthNode.
    if (!sprite || sprite->getParent())
        return;
    if (engine::SpriteBatchNode* batch = getSpriteBacthParent(effectId))
        batch->addChild(sprite);
}

void GameMap::setBacthNode(Skill* skill) {
    if (!skill)
        return;
    const int effect = skill->getCurrentEffect();
    if (!getSpriteBacthParent(effect))
        return;
    // Asked for only after the batch is known to exist, so effects without a batch create no
    // sprites.
    CBacthEffect* batched = ParticleManager::getInstance()->getBacthEffect(effect);
    if (!batched)
        return;
    const engine::Point at = skill->getPosition();
    if (engine::Sprite* sprite = batched->getSprite()) {
        addSpriteToBacthNode(effect, sprite);
        sprite->setPosition(at);
    }
    engine::Array* children = batched->getChild();
    if (!children)
        return;
    for (engine::Ref* object : children->data()) {
        auto* child = dynamic_cast<CBacthEffect*>(object);
        engine::Sprite* sprite = child ? child->getSprite() : nullptr;
        if (!sprite)
            continue;
        addSpriteToBacthNode(effect, sprite);
        // The child sprites are scattered around the skill, up to 200 to either side and 40 to 160
        // below it, while the main sprite sits exactly on it.
        sprite->setPosition(at + engine::Point(randomIn(-200, 200), randomIn(-160, -40)));
    }
}

// ---- Particle and bone hits ----

void GameMap::setNodeNoMagic(engine::Node* node, Skill* skill) {
    if (!node || !skill)
        return;
    // The node's own position acts as an offset from the skill, with the height counted twice. A
    // node at (10, 20) and a skill at (300, 200) give (310, 235).
    node->setPosition(skill->getPositionX() + node->getPositionX(),
                      skill->getPositionY() + 2 * node->getPositionY() - 5);
    if (!node->getParent())
        addChild(node, skill->getZOrder());
    Utils::resetParticleSystem(node);
    // Hidden as reSetNode does, without naming the map: the cache outlives it.
    // A cached effect taken again before it was hidden keeps only its new timer.
    node->stopActionByTag(kParticleHideTag);
    engine::Action* hide =
        engine::Sequence::create(engine::DelayTime::create(kParticleHitSeconds),
                                 engine::CallFunc::create([node] { node->setVisible(false); }));
    hide->setTag(kParticleHideTag);
    node->runAction(hide);
}

// Common placement for skill bones and fronts. It returns false before touching the node when
// there is no timeline to play. On success the node is tagged as in use, and the completion
// callback has to give it back.
bool GameMap::placeBone(engine::Node* bone, const engine::Point& point, int id, bool preview, int z,
                        void (GameMap::*completion)(engine::Node*)) {
    engine::LayoutAnimationManager* timeline = timelineOf(bone);
    if (!timeline)
        return false;
    const engine::Size size = bone->getContentSize();
    engine::Point at = point - engine::Point(size.width / 2, size.height / 2 + 5);
    if (preview && lowerInPreview(id))
        at.y -= size.height / 10;
    bone->setPosition(at);
    bone->setScale(1.0f);
    // A preview without a stage falls back to the map, and the callbacks that look at the parent
    // then treat the bone as a map animation.
    engine::Node* stage = preview ? previewStage() : nullptr;
    putOn(bone, stage ? stage : this, z);
    bone->setTag(CBoneAnimatManager::kInUse);
    trackInPreview(bone, preview);
    timeline->setAnimationCompletedCallback(this, completion);
    // Needs the bone's final position, which the ground animation copies. It is also where the
    // record's ground id takes effect for hits and fronts alike.
    addDownLayerAnimation(bone, preview);
    // Pooled nodes come back with a past, so leftover actions are stopped before the timeline
    // starts. The sequence to play is named by the id in decimal digits.
    bone->stopAllActions();
    timeline->runSequenceNamed(std::to_string(id));
    return true;
}

void GameMap::setNodeMagic(engine::Node* bone, Skill* skill, int effectId) {
    if (!bone || !skill)
        return;
    const T_RESOURCE* record = recordOf(bone);
    if (record && record->f_front_id > 0) {
        // The front animation plays in the node's place and carries its record on.
        engine::Node* front = pool()->getBoneAnimat(record->f_front_id, true);
        // Without a front node nothing plays; the bone passed in is not used as a substitute.
        if (!front)
            return;
        front->setTag(CBoneAnimatManager::kInUse);
        // The front borrows the skill's record so that addDownLayerAnimation finds its ground and
        // frontMagicCallBack its chained animation and number of copies. The cast is needed
        // because user data is not const; the record is only read.
        front->setUserData(const_cast<T_RESOURCE*>(record));
        frontNodeMagic(front, skill, record->f_front_id);
        return;
    }
    placeBone(bone, skill->getPosition(), effectId, skill->getPreview(), kHitZ, &GameMap::magicCallBack);
}

// Plays the bone directly at a point and ignores any front id in its record. Chained animations
// and copies come through here and finish in magicCallBack, so a chain ends after one link.
void GameMap::setNodeMagic(engine::Node* bone, const engine::Point& point, int effectId, bool preview) {
    if (!bone || !placeBone(bone, point, effectId, preview, kHitZ, &GameMap::magicCallBack))
        return;
    // The map shakes only once the bone has really been placed, and on this path only.
    if (const T_RESOURCE* record = recordOf(bone); record && record->f_shake > 0)
        vibration();
}

void GameMap::frontNodeMagic(engine::Node* bone, Skill* skill, int effectId) {
    if (!bone || !skill)
        return;
    const bool preview = skill->getPreview();
    // Ends in frontMagicCallBack instead of magicCallBack, which is what starts the chain when the
    // front is over.
    if (!placeBone(bone, skill->getPosition(), effectId, preview, preview ? kQueuedHitZ : kHitZ,
                   &GameMap::frontMagicCallBack)) {
        // Nothing plays: the front goes back to its pool at once.
        bone->setUserData(nullptr);
        bone->setTag(CBoneAnimatManager::kIdle);
    }
}

void GameMap::addDownLayerAnimation(engine::Node* bone, bool preview) {
    const T_RESOURCE* record = recordOf(bone);
    // A ground animation is played without calling this method for it, so a ground cannot bring
    // another ground.
    if (!record || record->f_under_id <= 0)
        return;
    const int id = record->f_under_id;
    engine::Node* ground = pool()->getBoneAnimat(id, true);
    engine::LayoutAnimationManager* timeline = timelineOf(ground);
    if (!timeline)
        return;
    // magicCallBack passes over the remembered ground, so it stays on the map after its sequence
    // until removeAnalogyRanshao takes it off.
    if (id == kRememberedGround)
        m_pRememberedGround = ground;
    ground->setPosition(bone->getPosition());
    ground->setScale(1.0f);
    engine::Node* stage = preview ? previewStage() : nullptr;
    putOn(ground, stage ? stage : this, 0);
    ground->setTag(CBoneAnimatManager::kInUse);
    trackInPreview(ground, preview);
    timeline->setAnimationCompletedCallback(this, &GameMap::magicCallBack);
    ground->stopAllActions();
    timeline->runSequenceNamed(std::to_string(id));
}

// Completion of ordinary hits and grounds. The two remembered nodes and the kept opening
// animations stay in place, tagged as in use; others are marked idle, taken off the preview list
// and removed. Removal comes last because it may drop the last reference.
void GameMap::magicCallBack(engine::Node* bone) {
    if (!bone || bone == m_pRememberedAnimation.get() || bone == m_pRememberedGround.get() ||
        IsAnalogyCycle(bone))
        return;
    bone->setTag(CBoneAnimatManager::kIdle);
    untrack(bone);
    bone->removeFromParent();
}

// Removes without the exceptions of magicCallBack, which is why the removal of remembered and kept
// animations uses it. Null is accepted, as removeAnalogyRanshao may pass an empty slot.
void GameMap::magicCallBack2(engine::Node* bone) {
    if (!bone)
        return;
    bone->setTag(CBoneAnimatManager::kIdle);
    bone->removeFromParent();
}

engine::Point GameMap::casterPoint(bool preview, const engine::Point& otherwise) const {
    const engine::Node* caster = preview ? CBonePreview::getInstance()->getPreviewPlayer()
                                         : static_cast<const engine::Node*>(m_pMyPlayer.get());
    return caster ? caster->getPosition() : otherwise;
}

// ---- Chains and copies ----

engine::Sprite* GameMap::copyMarker(int id, const engine::Point& point, bool preview) {
    // The marker has no image; it only stores a place until its copy is due. Its tag carries the
    // animation id and its parent tells playCopy whether the copy belongs to the preview.
    engine::Sprite* marker = engine::Sprite::create();
    if (!marker)
        return nullptr;
    marker->setPosition(point);
    engine::Node* stage = preview ? previewStage() : nullptr;
    if (stage)
        stage->addChild(marker, 1);
    else
        addChild(marker);
    marker->setTag(id);
    return marker;
}

void GameMap::playCopy(engine::Node* marker, bool randomSide) {
    if (!marker)
        return;
    // Whoever calls may pass a node held by its parent alone, and the marker is removed at the
    // end.
    engine::RefPtr<engine::Node> held(marker);
    const int id = marker->getTag();
    const bool preview = marker->getParent() && marker->getParent() != this;
    if (engine::Node* bone = pool()->getBoneAnimat(id, true)) {
        setNodeMagic(bone, marker->getPosition(), id, preview);
        // setNodeMagic returns nothing, so the tag is used to see whether the bone was placed. The
        // mirroring does not leak into later uses, because placeBone sets the scale back to 1.
        if (randomSide && bone->getTag() == CBoneAnimatManager::kInUse && Utils::getRand(0, 2) == 1) {
            // Mirrored about its anchor, shifted so that it covers the same place.
            bone->setScaleX(-1.0f);
            const float width = bone->getContentSize().width;
            // With anchor 0 and width 100, the mirrored picture would cover the 100 units left of
            // the position, so it moves 100 to the right. With anchor 0.5 the shift is 0.
            bone->setPositionX(bone->getPositionX() + (1 - 2 * bone->getAnchorPoint().x) * width);
        }
    }
    marker->removeFromParent();
}

void GameMap::deltaSpriteCallBack(engine::Node* sprite) {
    playCopy(sprite, true);
}

void GameMap::deltaSpriteCallBack_LYH(engine::Node* sprite) {
    playCopy(sprite, false);
}

void GameMap::frontMagicCallBack(engine::Node* bone) {
    if (!bone)
        return;
    engine::RefPtr<engine::Node> held(bone);
    untrack(bone);
    const T_RESOURCE* record = recordOf(bone);
    // Read while the bone still has its parent, since the parent is the only sign of a preview
    // here.
    const bool preview = bone->getParent() && bone->getParent() != this;
    if (record && record->f_c2 > 0) {
        const int next = record->f_c2;
        const engine::Point centre = centreOf(bone);
        if (record->f_copies > 1) {
            const int start = Utils::getRand(0, 4);
            // A record with f_c10 equal to 1 spreads the copies around the caster; otherwise they
            // surround the place where the front played.
            const engine::Point base = record->f_c10 == 1 ? casterPoint(preview, centre) : centre;
            for (int j = 0; j < record->f_copies; ++j) {
                // A start of 3 uses the places 3, 4, 0, 1, 2. From the sixth copy on places
                // repeat, set apart by the random shift added below.
                const engine::Point offset = kCopyOffsets[(start + j) % std::size(kCopyOffsets)];
                engine::RefPtr<engine::Sprite> marker(copyMarker(
                    next, base + offset + engine::Point(randomIn(-50, 50), randomIn(-35, 35)), preview));
                // The copies appear 0.2 s apart, the first with no delay. The capture holds the
                // marker, so the call stays valid even if the marker has left its parent.
                if (marker)
                    after(kCopyStep * static_cast<float>(j),
                          [this, marker] { deltaSpriteCallBack(marker.get()); });
            }
        } else {
            engine::Point at = centre;
            if (lowerInChain(next))
                at.y -= bone->getContentSize().height / 8;
            setNodeMagic(pool()->getBoneAnimat(next, true), at, next, preview);
        }
    }
    // The record was borrowed from the skill's own animation. It is cleared before the node goes
    // idle, so that a later use does not chain by it.
    bone->setUserData(nullptr);
    bone->setTag(CBoneAnimatManager::kIdle);
    bone->removeFromParent();
}

// ---- Demon pot ----

void GameMap::showLianyaohu(engine::Node* skill) {
    auto* cast = dynamic_cast<Skill*>(skill);
    // A null or foreign node makes the cast null and counts as no preview, so the own player's
    // position is taken, or the origin without a player.
    showLianyaohu(skill, casterPoint(cast && cast->getPreview(), engine::Point(0, 0)));
}

void GameMap::showLianyaohu(engine::Node* skill, const engine::Point& point) {
    m_pLastLianyaohu = skill;
    auto* cast = dynamic_cast<Skill*>(skill);
    if (!cast)
        return;
    // Only the record of the skill's animation is read; the node stays idle.
    engine::Node* bone = pool()->getBoneAnimat(cast->getEffectId0(), true);
    const T_RESOURCE* record = recordOf(bone);
    // Both an animation to copy and at least one copy are required; otherwise nothing is shown.
    if (!record || record->f_c2 <= 0 || record->f_copies < 1)
        return;
    const int copies = record->f_copies;
    const int next = record->f_c2;
    const bool preview = cast->getPreview();
    engine::Node* stage = preview ? previewStage() : nullptr;
    for (int i = 0; i < copies; ++i) {
        engine::Point at;
        // On the stage the copies alternate between the upper right and lower left corners, just
        // far enough in to fit. A stage of 800 x 600 and a bone of 200 x 100 give (700, 550) and
        // (100, 50).
        if (copies > 1 && stage) {
            const engine::Size room = stage->getContentSize();
            const engine::Size own = bone->getContentSize();
            const engine::Point half((room.width - own.width) / 2, (room.height - own.height) / 2);
            at = engine::Point(room.width / 2, room.height / 2) + (i % 2 == 0 ? half : half * -1);
        } else if (copies > 1) {
            at = point + engine::Point(randomIn(-350, 350), randomIn(-180, 180));
        } else {
            // A single copy goes to the caster; the point passed in counts only when there is no
            // caster.
            at = casterPoint(preview, point);
        }
        engine::RefPtr<engine::Sprite> marker(copyMarker(next, at, preview));
        if (marker)
            after(kCopyStep * static_cast<float>(i),
                  [this, marker] { deltaSpriteCallBack_LYH(marker.get()); });
    }
}

// ---- Opening-battle animations ----

void GameMap::addAnalogyAnimation(int id, const engine::Point& point, bool keep) {
    // The request is noted even when the pool has no animation for the id.
    m_analogyRequests.emplace_back(id, point);
    engine::Node* bone = pool()->getBoneAnimat(id, true);
    if (!bone)
        return;
    if (id == kRememberedAnimation)
        m_pRememberedAnimation = bone;
    if (keep) {
        bone->setTag(10000 + static_cast<int>(m_pScriptedAnimations->count()));
        // Stored before the animation starts, so that magicCallBack finds it through
        // IsAnalogyCycle and leaves it on the map.
        m_pScriptedAnimations->setObject(bone, id);
    }
    setNodeMagic(bone, point, id, false);
}

void GameMap::removeAnalogyID(int id) {
    // Held here because the dictionary may own the last reference and the entry goes before the
    // node is removed.
    engine::RefPtr<engine::Node> bone(getAnalogyID(id));
    if (!bone)
        return;
    m_pScriptedAnimations->removeObjectForKey(id);
    magicCallBack2(bone.get());
}

engine::Node* GameMap::getAnalogyID(int id) const {
    return m_pScriptedAnimations->objectForKeyAs<engine::Node>(id);
}

void GameMap::removeAnalogyRanshao() {
    for (engine::RefPtr<engine::Node>* remembered : {&m_pRememberedAnimation, &m_pRememberedGround}) {
        // The slot is emptied before the node is removed, so the map no longer remembers a node
        // that went back to the pool.
        engine::RefPtr<engine::Node> bone = std::move(*remembered);
        *remembered = nullptr;
        magicCallBack2(bone.get());
    }
}

bool GameMap::IsAnalogyCycle(engine::Node* bone) const {
    // Compares nodes, not ids, because the completion callback knows only the node.
    for (const auto& entry : m_pScriptedAnimations->entries())
        if (entry.second == bone)
            return true;
    return false;
}

void GameMap::runSoulAction(engine::Node* node, const engine::BezierConfig& curve, engine::Ref* target,
                            CSoul::SelCallFunc callback) {
    if (!node || !m_pParticleBatch)
        return;
    CSoul* soul = CSoul::create(dynamic_cast<OtherPlayer*>(node) ? SOUL_COLOR_PURPLE : SOUL_COLOR_BLUE);
    if (!soul)
        return;
    // The particle batch draws with one texture. While it has none it takes that of the first
    // soul, and this has to happen before the soul is added.
    if (!m_pParticleBatch->getTexture())
        m_pParticleBatch->setTexture(soul->getTexture());
    m_pParticleBatch->addChild(soul);
    // The flight starts only if the batch really took the soul.
    if (soul->getParent() == m_pParticleBatch)
        soul->run(kSoulSeconds, curve, target, callback);
}

void GameMap::showHuise(bool on) {
    if (!m_pGreyLayer)
        return;
    if (!on) {
        m_pGreyLayer->setVisible(false);
        return;
    }
    // The size is taken again each time the layer is shown, so it follows a map of another size.
    // Switching off only hides the layer and leaves it attached.
    m_pGreyLayer->setContentSize(getContentSize());
    m_pGreyLayer->setVisible(true);
    putOn(m_pGreyLayer.get(), this, 0);
}

// ---- Dungeon markers ----

void GameMap::setEffectFoMap(int id, const engine::Point& point) {
    engine::Node* bone = pool()->getBoneAnimat(id, false);
    if (!bone)
        return;
    const engine::Size size = bone->getContentSize();
    const engine::Point half(size.width / 2, size.height / 2);
    const T_RESOURCE* row = DBManager::getInstance()->queryAnimat(id);
    // Shifts from the point to the lower left corner and adds the table's offset. A 100 x 60 bone
    // with offset (10, 20) moves by (-40, -10); without a row it is simply centred.
    const engine::Point offset =
        row ? engine::Point(static_cast<float>(row->f_offset_x), static_cast<float>(row->f_offset_y)) - half
            : half * -1;
    bone->setPosition(point + offset);
    addChild(bone);
    bone->setTag(CBoneAnimatManager::kInUse);
    // No completion callback is set here, so the marker keeps its place and its tag when the
    // sequence ends.
    if (engine::LayoutAnimationManager* timeline = timelineOf(bone))
        timeline->runSequenceNamed(std::to_string(id));
}

void GameMap::setInstaceBoci(bool on) {
    if (!on)
        return;
    struct Marker {
        int id, column, rowsBelowTop;
    };
    constexpr Marker kMarkers[] = {
        {kDungeonMarker, 9, 61}, {kDungeonMarker, 36, 84}, {kDungeonMarker, 74, 98}, {kDungeonGate, 159, 20}};
    const float cell = static_cast<float>(getSquareSize());
    const int rows = m_grid.getRows();
    // The table counts rows from the top, the map from the bottom. With 100 rows and cells of 32,
    // the first marker stands at (288, 1248), since 100 - 61 = 39.
    for (const Marker& marker : kMarkers)
        setEffectFoMap(marker.id, engine::Point(cell * static_cast<float>(marker.column),
                                                cell * static_cast<float>(rows - marker.rowsBelowTop)));
}
