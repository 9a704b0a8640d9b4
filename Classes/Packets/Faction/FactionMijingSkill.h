#pragma once
// The layout the two secret-realm boss skill messages share.
#include <cstdint>

#include "data/faction/FactionDB.h"

namespace Packets {

struct FactionMijingSkill {
    static constexpr unsigned int kMaxSize = 9 + FactionMijingSkillPos::GetMaxSize();

    int32_t m_nValue1 = 0;
    uint8_t m_nFlag1 = 0;
    int32_t m_nValue2 = 0;
    FactionMijingSkillPos m_pos;

    template <class V> void Fields(V& v) { v(m_nValue1, m_nFlag1, m_nValue2, m_pos); }
};

} // namespace Packets
