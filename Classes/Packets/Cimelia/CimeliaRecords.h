#pragma once
// The records the treasure answers embed: fixed runs of int32 values, each
// read as its own record.
#include <array>
#include <cstdint>
#include <string>

#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// N int32 values in a row.
template <std::size_t N> struct CimeliaValues {
    std::array<int32_t, N> m_values{};
    template <class V> void Fields(V& v) {
        for (int32_t& value : m_values)
            v(value);
    }
};

// A treasure skill of the list: id, level, odds and the level it opens at.
struct CimeliaListSkill {
    int32_t m_nSkillID = 0;
    int32_t m_nSLevel = 0;
    int32_t m_nOdds = 0;
    int32_t m_nLevel = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID, m_nSLevel, m_nOdds, m_nLevel); }
};

// A treasure skill of the artifact window: id, level, odds, odds added,
// experience and experience needed.
struct CimeliaWindowSkill {
    int32_t m_nSkillID = 0;
    int32_t m_nSLevel = 0;
    int32_t m_nOdds = 0;
    int32_t m_nOddsAdd = 0;
    int32_t m_nExp = 0;
    int32_t m_nMaxExp = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID, m_nSLevel, m_nOdds, m_nOddsAdd, m_nExp, m_nMaxExp); }
};

// One owned treasure of the list.
struct CimeliaListItem {
    static constexpr int SKILL_COUNT = 3;
    int32_t m_nID = 0;
    int32_t m_nModelID = 0;
    int32_t m_nType = 0;
    int32_t m_nAvaID = 0;
    std::string m_strName;
    int32_t m_nGrade = 0;
    int32_t m_nLevel = 0;
    // Any value but 0 is in battle.
    uint8_t m_nStatus = 0;
    std::array<CimeliaListSkill, SKILL_COUNT> m_skills{};
    template <class V> void Fields(V& v) {
        v(m_nID, m_nModelID, m_nType, m_nAvaID, m_strName, m_nGrade, m_nLevel, m_nStatus);
        for (CimeliaListSkill& skill : m_skills)
            v(skill);
    }
};

struct CimeliaList : CountedRecordList<CimeliaListItem, uint8_t> {};

} // namespace Packets
