#pragma once
// The brand membership block that rides inside every chat line: three
// flag-guarded byte pairs around one lone byte, 4 to 10 bytes on the wire.
// The client reads it and uses none of it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// A flag byte and the two bytes that follow it only when it is not 0.
struct ZelqFlaggedPair {
    uint8_t m_nFlag = 0;
    uint8_t m_nFirst = 0;
    uint8_t m_nSecond = 0;

    bool Reads(SocketInputStream& in) {
        in >> m_nFlag;
        if (m_nFlag != 0)
            in >> m_nFirst >> m_nSecond;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        out << m_nFlag;
        if (m_nFlag != 0)
            out << m_nFirst << m_nSecond;
        return !out.IsFailed();
    }
    int GetSize() const { return m_nFlag != 0 ? 3 : 1; }
};

struct ZelqMsg {
    ZelqFlaggedPair m_first;
    uint8_t m_nLone = 0;
    ZelqFlaggedPair m_second;
    ZelqFlaggedPair m_third;

    template <class V> void Fields(V& v) { v(m_first, m_nLone, m_second, m_third); }
};

} // namespace Packets
