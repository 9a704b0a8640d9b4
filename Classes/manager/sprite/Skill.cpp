#include "manager/sprite/Skill.h"

#include "db/CSkillData.h"
#include "db/DBManager.h"

namespace {
// The combination code by which of the three effects are set (bit 2 the
// first, bit 1 the flying one, bit 0 the hit), for use kinds other than 4
// and for use kind 4.
constexpr int kTypeByEffects[8] = {0, 1, 0, 3, 0, 2, 0, 4};
constexpr int kTypeByEffectsUseWay4[8] = {0, 1, 0, 0, 6, 2, 0, 0};
constexpr int kUseWaySpecial = 4;
constexpr int kSkillWithKind5 = 51033;
constexpr int kReachUnit = 20;
} // namespace

Skill::~Skill() = default;

Skill* Skill::create(int skillId) {
    Skill* skill = create();
    if (!skill)
        return nullptr;
    skill->m_nId = skillId;
    CSkillData* data = DBManager::getInstance()->querySkill(skillId);
    skill->m_pData = data;
    if (!data)
        return skill;
    skill->m_nDistance = data->m_nReach * kReachUnit;
    const int mask =
        (data->m_nEffectID[0] ? 4 : 0) | (data->m_nEffectID[1] ? 2 : 0) | (data->m_nEffectID[2] ? 1 : 0);
    if (data->m_cUseWay != kUseWaySpecial)
        skill->m_nType = kTypeByEffects[mask];
    else
        skill->m_nType = mask == 5 && skillId == kSkillWithKind5 ? 5 : kTypeByEffectsUseWay4[mask];
    return skill;
}

int Skill::getEffectId(int index) const {
    return m_pData && index >= 0 && index < 3 ? m_pData->m_nEffectID[index] : 0;
}
