#pragma once
// The records the arena's server messages carry: one opponent, the chest
// list, the ranking rows and the prestige shop's rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One worn item of an opponent; only the model and the enhancement level
// reach the figure.
struct CPlayerEquip {
    int32_t m_nModelID = 0;
    int16_t m_nUnused1 = 0;
    int32_t m_nUnused2 = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nUnused3 = 0;
    int32_t m_nUnused4 = 0;
    template <class V> void Fields(V& v) {
        v(m_nModelID, m_nUnused1, m_nUnused2, m_nLevel, m_nUnused3, m_nUnused4);
    }
};

// One opponent. The mount's two values follow only when the mount flag is set.
struct CPlayerInfo {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CPlayerInfo";
    // Negative for the server's stand-in opponents.
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    int32_t m_nProfession = 0;
    int32_t m_nUnused1 = 0;
    int32_t m_nShenTong = 0;
    // 0: the row shows its placeholder.
    int32_t m_nRank = 0;
    uint8_t m_nUnused2 = 0;
    // An int count; a negative one reads as none.
    CountedList<CPlayerEquip, int32_t> m_equips;
    uint8_t m_nMountFlag = 0;
    int32_t m_nMountModelID = 0;
    uint8_t m_nMountUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strName, m_nProfession, m_nUnused1, m_nShenTong, m_nRank, m_nUnused2, m_equips,
          m_nMountFlag);
        if (m_nMountFlag != 0)
            v(m_nMountModelID, m_nMountUnused);
    }
    bool Reads(SocketInputStream& in) {
        try {
            return readFields(in, *this);
        } catch (...) {
            MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
            return false;
        }
    }
};

// The opponents of the arena state: an int count and at most kMaxOpponents
// records. A longer list is refused whole, as the rows after the last one
// read would be read out of place.
struct CPlayerInfoList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCInfo";
    static constexpr int kMaxOpponents = 15;
    std::vector<CPlayerInfo> m_list;
    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in) {
        m_list.clear();
        int32_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        if (count > kMaxOpponents) {
            MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%d opponents", count);
            in.SetFailed();
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            CPlayerInfo record;
            if (!record.Reads(in))
                return false;
            m_list.push_back(std::move(record));
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) { return counted::write<int32_t>(out, m_list, SOURCE_PATH); }
    std::size_t GetSize() { return counted::size<int32_t>(m_list); }
};

// Which opponents carry a reward chest, and the chest's item.
struct CBoxEntry {
    int32_t m_nPlayerID = 0;
    int32_t m_nItemID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nItemID); }
};
using CBoxInfo = CountedList<CBoxEntry, uint8_t>;

// One row of the top-ten list.
struct CPlayerRankingRow {
    int32_t m_nPlayerID = 0;
    // 1 is the first.
    int32_t m_nRank = 0;
    std::string m_strName;
    int32_t m_nShenTong = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nRank, m_strName, m_nShenTong); }
};
using CPlayerRanking = CountedRecordList<CPlayerRankingRow, int32_t>;

// One row of the prestige shop, 13 bytes.
struct CShengwangRow {
    int32_t m_nValue1 = 0;
    int32_t m_nModelID = 0;
    uint8_t m_nValue2 = 0;
    int32_t m_nPrice = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nModelID, m_nValue2, m_nPrice); }
};
using CShengwangList = CountedList<CShengwangRow, uint8_t>;

} // namespace Packets
