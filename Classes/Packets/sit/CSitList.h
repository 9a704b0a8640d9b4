#pragma once
// The meditation partner list as the server sends it: a byte count, then per
// player the id, the name, three 16-bit values and the look byte. It is kept
// as six columns, one element per player.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/CountedRecords.h"

namespace Packets {

// One player of the list on the wire.
struct CSitRecord {
    int32_t m_nID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    int16_t m_nValue2 = 0;
    int16_t m_nValue3 = 0;
    uint8_t m_nLook = 0;
    template <class V> void Fields(V& v) { v(m_nID, m_strName, m_nLevel, m_nValue2, m_nValue3, m_nLook); }
};

class CSitList {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/CSitList";

    std::vector<int32_t> m_vecID;
    std::vector<std::string> m_vecName;
    std::vector<int16_t> m_vecLevel;
    std::vector<int16_t> m_vecValue2;
    std::vector<int16_t> m_vecValue3;
    std::vector<uint8_t> m_vecLook;

    int count() const { return static_cast<int>(m_vecID.size()); }
    // Player i as a wire record; i below count().
    CSitRecord record(std::size_t i) const;
    void add(const CSitRecord& record);
    void clear();

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();

private:
    std::vector<CSitRecord> records() const;
};

} // namespace Packets
