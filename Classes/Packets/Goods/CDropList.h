#pragma once
// The goods dropped for the player: a count byte, then per drop the goods id,
// the map cell where it fell, the amount and one 16-bit value; 14 bytes a drop.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CDropList {
public:
    struct Entry {
        int32_t m_nGoodsID = 0;
        int16_t m_nX = 0;
        int16_t m_nY = 0;
        int32_t m_nAmount = 0;
        int16_t m_nValue = 0;
    };
    static constexpr std::size_t kEntrySize = 14;

    std::vector<Entry> m_entries;

    // Refuses a body shorter than its count says.
    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        m_entries.clear();
        for (int i = 0; i < count; ++i) {
            Entry entry;
            in >> entry.m_nGoodsID >> entry.m_nX >> entry.m_nY >> entry.m_nAmount >> entry.m_nValue;
            if (in.IsFailed())
                return false;
            m_entries.push_back(entry);
        }
        return true;
    }
    bool Writes(SocketOutputStream& out) {
        if (m_entries.size() > UINT8_MAX)
            return false;
        out << static_cast<uint8_t>(m_entries.size());
        for (const Entry& entry : m_entries)
            out << entry.m_nGoodsID << entry.m_nX << entry.m_nY << entry.m_nAmount << entry.m_nValue;
        return !out.IsFailed();
    }
    std::size_t GetSize() const { return 1 + kEntrySize * m_entries.size(); }
};

} // namespace Packets
