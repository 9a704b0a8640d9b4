#pragma once
// One slot of the skill bar: its skill and that skill's cool-down.
#include "engine/base/Ref.h"

class SkillData : public engine::Ref {
public:
    static SkillData* create();
    // The slot of a skill: a skill the player has learned (level 1 or more in
    // the skill book) with the table's cool-down after the player's haste;
    // any other skill gives an empty slot, id 0 and cool-down 0.
    static SkillData* createSlot(int nSkillID);
    virtual bool init() { return true; }

    virtual int getId() const { return m_nId; }
    virtual void setId(int id) { m_nId = id; }

    // 0 for a slot without a learned skill.
    int m_nId = 0;
    // Seconds.
    float m_fCoolTime = 1.0f;
};
