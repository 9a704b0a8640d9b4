#pragma once
// One cast of one skill on the map. It reads the skill's record, derives from
// the three effect ids which kinds of effect the cast has (its type), carries
// the frame animation of the effect shown now on its body, and remembers the
// sprite it is aimed at. The effect layer and the map place, fly, turn and
// finish it; the combat registry reads its target and hit phase.
#include "db/CSkillData.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animation.h"
#include "manager/sprite/BaseSprite.h"

class Skill : public BaseSprite {
public:
    // The tag of the single-run play action on the body.
    static constexpr int kPlayActionTag = 50000;
    // Frame kind of a cast drawn as a pooled bone animation: no frames are built.
    static constexpr int kFrameKindBone = 2;

    // Auto-released; null when the skill has no record.
    static Skill* create(int skillId);
    ~Skill() override;

    virtual bool init(int skillId);
    using BaseSprite::init;

    virtual bool getArriveTarget() const { return m_bArriveTarget; }
    virtual void setArriveTarget(bool arrived) { m_bArriveTarget = arrived; }

    // The type table over which effect ids are set and the record's use kind.
    void setSkillType();
    // Makes the effect current: its frames "effect_skill_<effect>_<index>.png"
    // for the effect's frame count (10 when unknown), 0.15 s each.
    void refreshEffect(int effectId);
    // Plays the animation once, then ends the cast. False without an animation.
    bool play();
    // As play, unless the body still runs the play action; true whenever an
    // animation exists.
    bool plays();
    // Adds the flying particle layer and loops the animation on the body.
    bool run();
    // Stops and removes the particle container, then leaves the parent.
    void end();

    // Retains the target; a monster makes the target kind 2, a player 1, any
    // other sprite keeps the kind.
    void setTagSprite(BaseSprite* sprite);
    BaseSprite* getTagSprite() const { return m_pTarget.get(); }
    // The names the map and the game scene use for the target.
    BaseSprite* getTargetSprite() const { return getTagSprite(); }
    void setTargetSprite(BaseSprite* sprite) { setTagSprite(sprite); }
    int getTagType() const { return m_nTagType; }
    int getTagID() const { return m_nTagID; }
    void setTagTarget(int kind, int id) {
        m_nTagType = kind;
        m_nTagID = id;
    }

    int getType() const { return m_nType; }
    int getId() const { return m_nId; }
    // The record's reach times 20.
    float getDistance() const { return static_cast<float>(m_nDistance); }
    int getEffectId0() const { return getEffectId(0); }
    int getEffectId1() const { return getEffectId(1); }
    int getEffectId2() const { return getEffectId(2); }
    // Effect 0 at the caster, 1 flying, 2 the hit; 0 for none.
    int getEffectId(int index) const;
    int getCurrentEffect() const { return m_pData ? m_pData->m_nCurrentEffectID : 0; }
    CSkillData* getSkillData() const { return m_pData.get(); }
    engine::Animation* getAnimation() const { return m_pAnimation.get(); }

    // Turns the body by the angle, relative to its rotation now.
    void setSkillRotation(float degrees);
    void setFrameKind(int kind) { m_nFrameKind = kind; }
    int getFrameKind() const { return m_nFrameKind; }
    engine::Node* getParticleContainer() const { return m_pParticleContainer; }
    // Which hit of a multi-hit skill this cast plays (the combat registry's).
    void setHitPhase(int phase) { m_nHitPhase = phase; }
    int getHitPhase() const { return m_nHitPhase; }

private:
    bool m_bArriveTarget = false;
    engine::RefPtr<engine::Animation> m_pAnimation;
    // A child of the skill while it exists.
    engine::Node* m_pParticleContainer = nullptr;
    engine::RefPtr<CSkillData> m_pData;
    int m_nType = 0;
    int m_nId = 0;
    int m_nDistance = 0;
    engine::RefPtr<BaseSprite> m_pTarget;
    int m_nTagType = 0;
    int m_nTagID = 0;
    int m_nFrameKind = 0;
    int m_nHitPhase = 0;
};
