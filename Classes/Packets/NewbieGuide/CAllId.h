#pragma once
// The records of GCGetAllIDs: a byte count, then per record a 32-bit, two
// 16-bit and a 32-bit value, kept in four parallel lists. What the values
// mean is the server's; the client only stores them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/CountedList.h"

namespace Packets {

class CAllId {
public:
    std::vector<int32_t> m_vecValue0;
    std::vector<int16_t> m_vecValue1;
    std::vector<int16_t> m_vecValue2;
    std::vector<int32_t> m_vecValue3;

    // The records all four lists hold.
    std::size_t count() const;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize() const;

private:
    struct Entry {
        int32_t value0 = 0;
        int16_t value1 = 0;
        int16_t value2 = 0;
        int32_t value3 = 0;
        template <class V> void Fields(V& v) { v(value0, value1, value2, value3); }
    };
};

} // namespace Packets
