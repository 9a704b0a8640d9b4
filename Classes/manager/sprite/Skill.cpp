/*
 * Turns a skill's database record into a node that shows the skill's effects on a body sprite.
 * create reads the record and derives the skill type from it; refreshEffect then builds the
 * animation of one effect, which play, plays and run need and without which they return false.
 * play and plays run it once and finish through end, which takes the node off its parent. run
 * loops it with a particle trail until something else calls end.
 */
#include "manager/sprite/Skill.h"

#include <cstdio>

#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/sprite/RemoteSkillPartice.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

namespace {
// The combination code by which of the three effects are set (bit 2 the
// first, bit 1 the flying one, bit 0 the hit), for use kinds other than 4
// and for use kind 4.
constexpr int kTypeByEffects[8] = {0, 1, 0, 3, 0, 2, 0, 4};
constexpr int kTypeByEffectsUseWay4[8] = {0, 1, 0, 0, 6, 2, 0, 0};
constexpr int kUseWaySpecial = 4;
constexpr int kSkillWithKind5 = 51033;
constexpr int kReachUnit = 20;
constexpr int kUnknownEffectFrames = 10;
constexpr float kFrameSeconds = 0.15f;
constexpr float kPlayFrameSeconds = 0.08f;
} // namespace

Skill* Skill::create(int skillId) {
    auto* skill = new Skill();
    if (skill->init(skillId)) {
        skill->autorelease();
        return skill;
    }
    delete skill;
    return nullptr;
}

Skill::~Skill() {
    // A skill whose init failed is deleted through here too, so the record may be null.
    engine::log("~~~~~~~~~SKILL ID:%d  skill retain count :%d   dataCount :%d",
                m_pData ? m_pData->m_nSkillID : 0, static_cast<int>(retainCount()),
                m_pData ? static_cast<int>(m_pData->retainCount()) : 0);
}

bool Skill::init(int skillId) {
    if (!BaseSprite::init())
        return false;
    // The database answers a record of zeros for a skill it lacks; without a
    // database there is no skill.
    DBManager* database = DBManager::getInstance();
    CSkillData* data = database ? database->querySkill(skillId) : nullptr;
    // Comparing the ids is what detects the record of zeros: asking for a missing skill 500 brings
    // back id 0, and creation fails.
    if (!data || data->m_nSkillID != skillId)
        return false;
    engine::Sprite* body = engine::Sprite::create();
    if (!body)
        return false;
    m_pAction = body;
    addChild(body);
    m_pData = data;
    engine::log("SKILL id : %d", skillId);
    m_nId = skillId;
    // Reads both m_pData and m_nId, so it has to come after they are set.
    setSkillType();
    // A reach of 3 gives a distance of 60.
    m_nDistance = data->m_nReach * kReachUnit;
    return true;
}

void Skill::setSkillType() {
    if (!m_pData) {
        m_nType = 0;
        return;
    }
    const int* effects = m_pData->m_nEffectID;
    // A skill with a first and a hit effect but no flying one gets 4 + 1 = 5, which is type 2 in
    // both tables. Use way 4 makes one exception: skill 51033 with that mask becomes type 5. A
    // first effect alone is type 0, or type 6 with use way 4.
    const int mask = (effects[0] ? 4 : 0) | (effects[1] ? 2 : 0) | (effects[2] ? 1 : 0);
    if (m_pData->m_cUseWay != kUseWaySpecial)
        m_nType = kTypeByEffects[mask];
    else
        m_nType = mask == 5 && m_nId == kSkillWithKind5 ? 5 : kTypeByEffectsUseWay4[mask];
}

int Skill::getEffectId(int index) const {
    return m_pData && index >= 0 && index < 3 ? m_pData->m_nEffectID[index] : 0;
}

void Skill::refreshEffect(int effectId) {
    if (!m_pData)
        return;
    int frames = 0;
    // The first slot with this effect id decides the frame count. An id found in none of the three
    // leaves it at 0, which later means trying 10 names.
    for (int i = 0; i < 3; ++i)
        if (m_pData->m_nEffectID[i] == effectId) {
            frames = m_pData->m_nEffectFrames[i];
            break;
        }
    // Recorded before the bone check, so a skill of that frame kind still knows its current effect
    // while its m_pAnimation stays untouched.
    m_pData->m_nCurrentEffectID = effectId;
    if (m_nFrameKind == kFrameKindBone)
        return;
    m_pAnimation = nullptr;
    engine::Animation* animation = engine::Animation::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const int count = frames > 0 ? frames : kUnknownEffectFrames;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "effect_skill_%d_%d.png", effectId, i);
        // Names count from 0 and gaps are skipped: an unknown effect with four cached frames is
        // tried from _0 to _9 and ends up with four.
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) {
            // The first frame found sets the node's size; later frames do not change it.
            if (animation->getFrames()->count() == 0)
                setContentSize(frame->getOriginalSize());
            animation->addSpriteFrame(frame);
        }
    }
    animation->setDelayPerUnit(kFrameSeconds);
    m_pAnimation = animation;
}

bool Skill::play() {
    if (!m_pAnimation)
        return false;
    stopAllActions();
    // Replaces the 0.15 seconds set by refreshEffect: 10 frames now last 0.8 seconds, after which
    // end is called.
    m_pAnimation->setDelayPerUnit(kPlayFrameSeconds);
    m_pAction->runAction(engine::Sequence::create(engine::Animate::create(m_pAnimation.get()),
                                                  engine::CallFunc::create(this, &Skill::end)));
    return true;
}

bool Skill::plays() {
    if (!m_pAnimation)
        return false;
    engine::Action* running = m_pAction->getActionByTag(kPlayActionTag);
    // While the tagged run is still going, the call succeeds without starting over. This makes
    // plays fit for repeated calls, where play would begin a new run each time.
    if (running && !running->isDone())
        return true;
    stopAllActions();
    m_pAnimation->setDelayPerUnit(kPlayFrameSeconds);
    engine::Action* action = engine::Sequence::create(engine::Animate::create(m_pAnimation.get()),
                                                      engine::CallFunc::create(this, &Skill::end));
    action->setTag(kPlayActionTag);
    m_pAction->runAction(action);
    return true;
}

bool Skill::run() {
    // The trail is the container that end stops.
    if (RemoteSkillPartice* trail = RemoteSkillPartice::createRemoteSkillPartice(getEffectId(1))) {
        // An earlier trail is taken off first, so repeated runs do not pile up trails.
        if (m_pParticleContainer)
            m_pParticleContainer->removeFromParent();
        addChild(trail);
        m_pParticleContainer = trail;
    }
    // The trail is already attached here, so a skill without an animation still flies with its
    // particles although the result is false.
    if (!m_pAnimation)
        return false;
    stopAllActions();
    m_pAction->stopAllActions();
    // A loop has no last frame from which end could be called, so whoever started the run has to
    // call end.
    m_pAction->runAction(engine::RepeatForever::create(engine::Animate::create(m_pAnimation.get())));
    return true;
}

void Skill::end() {
    if (engine::Node* container = m_pParticleContainer) {
        // The member is cleared before the trail is taken apart, so a second call of end skips
        // this block.
        m_pParticleContainer = nullptr;
        container->setTag(0);
        for (engine::Ref* child : container->getChildren()->data())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
                system->setAutoRemoveOnFinish(true);
                system->stopSystem();
            }
        container->removeAllChildrenWithCleanup(true);
        container->removeFromParentAndCleanup(true);
    }
    // Without cleanup the node's actions are not stopped by the removal; end may be running from
    // inside the body's own sequence. The parent's hold goes with this call, so no member may be
    // used after it.
    removeFromParentAndCleanup(false);
}

void Skill::setTagSprite(BaseSprite* sprite) {
    // Passing null clears only the pointer; the tag id and tag type keep the values of the last
    // target.
    m_pTarget = sprite;
    if (!sprite)
        return;
    m_nTagID = sprite->getID();
    // A sprite that is neither a monster nor a player leaves the tag type as it was.
    if (dynamic_cast<GeneralMonster*>(sprite))
        m_nTagType = 2;
    else if (dynamic_cast<Player*>(sprite))
        m_nTagType = 1;
}

void Skill::setSkillRotation(float degrees) {
    // Adds to the present angle: 30 and then 15 degrees give 45. Only the body turns, since the
    // trail is a child of the skill itself.
    m_pAction->setRotation(m_pAction->getRotation() + degrees);
}
