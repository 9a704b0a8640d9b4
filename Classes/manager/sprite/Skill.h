#pragma once
// A skill effect running on the map. For now it names the sprite it hits, so
// that the map can drop the effects of a sprite that leaves, and carries what
// the combat registry and the game scene read of the skill's record: its
// kind, reach and hit effect, the hit phase, the preview mark and the target
// it flies to. The effect itself comes with the skill effects.
#include "db/CSkillData.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class BaseSprite;

class Skill : public engine::Node {
public:
    // Auto-released; null when init fails.
    static Skill* create() { return engine::createNode<Skill>(); }
    // A cast of the skill with its record; a skill without a row has kind 0,
    // reach 0 and no effects. Auto-released.
    static Skill* create(int skillId);
    ~Skill() override;

    // Not retained: the map drops the skill before its target leaves.
    BaseSprite* getTargetSprite() const { return m_pTargetSprite; }
    void setTargetSprite(BaseSprite* sprite) { m_pTargetSprite = sprite; }

    int getId() const { return m_nId; }
    // The effect combination code of the record's three effects.
    int getType() const { return m_nType; }
    // The record's reach times 20.
    float getDistance() const { return static_cast<float>(m_nDistance); }
    // Effect 0 at the caster, 1 flying, 2 the hit; 0 for none.
    int getEffectId(int index) const;
    // The effect shown now.
    void refreshEffect(int effectId) { m_nCurrentEffect = effectId; }
    int getCurrentEffect() const { return m_nCurrentEffect; }
    void setHitPhase(int phase) { m_nHitPhase = phase; }
    int getHitPhase() const { return m_nHitPhase; }
    void setPreview(bool preview) { m_bPreview = preview; }
    bool getPreview() const { return m_bPreview; }
    // Whether the flying effect has reached its target, and that target.
    bool getArriveTarget() const { return m_bArriveTarget; }
    void setArriveTarget(bool arrived) { m_bArriveTarget = arrived; }
    void setTagTarget(int kind, int id) {
        m_nTagType = kind;
        m_nTagID = id;
    }
    int getTagType() const { return m_nTagType; }
    int getTagID() const { return m_nTagID; }

private:
    BaseSprite* m_pTargetSprite = nullptr;
    engine::RefPtr<CSkillData> m_pData;
    int m_nId = 0;
    int m_nType = 0;
    int m_nDistance = 0;
    int m_nCurrentEffect = 0;
    int m_nHitPhase = 0;
    bool m_bPreview = false;
    bool m_bArriveTarget = false;
    int m_nTagType = 0;
    int m_nTagID = 0;
};
