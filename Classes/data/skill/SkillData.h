#pragma once
// One slot of the skill bar: its skill and that skill's cool-down.
#include "engine/base/Ref.h"

class SkillData : public engine::Ref {
public:
    static SkillData* create();
    virtual bool init() { return true; }

    virtual int getId() const { return m_nId; }
    virtual void setId(int id) { m_nId = id; }

    // 0 for a slot without a learned skill.
    int m_nId = 0;
    // Seconds.
    float m_fCoolTime = 1.0f;
};
