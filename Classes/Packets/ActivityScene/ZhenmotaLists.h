#pragma once
// The tower's damage ranking and reward lists.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/CountedRecords.h"

namespace Packets {

struct ZhenmotaDamageRank {
    // Counted from 1.
    int16_t m_nRank = 0;
    std::string m_strName;
    double m_dDamage = 0;
    template <class V> void Fields(V& v) { v(m_nRank, m_strName, m_dDamage); }
};

// An i16 count, then the rows in arrival order.
struct ZhenmotaDamageRankingList : CountedRecordList<ZhenmotaDamageRank, int16_t> {};

// A byte count, then per entry an item id (i32) and its count (a byte),
// kept in two parallel lists.
struct ZhenmotaItemReward {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/ZhenmotaItemReward";
    std::vector<int32_t> m_vecItemIDs;
    std::vector<uint8_t> m_vecItemCounts;

    bool Reads(SocketInputStream& in);
    int GetSize() const { return 1 + 5 * static_cast<int>(m_vecItemIDs.size()); }
};

} // namespace Packets
