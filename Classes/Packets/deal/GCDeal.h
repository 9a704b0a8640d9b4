/*
 * Wraps an answer of variable length in DealTexts, which reads, writes and sizes itself because
 * its texts depend on the result.
 */
#pragma once
// The publisher's deal answer: a result, and two texts unless the result is 0.
#include <cstdint>
#include <string>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct DealTexts {
    uint8_t m_nResult = 0;
    std::string m_strFirst;
    std::string m_strDeal;
    bool Reads(SocketInputStream& in) {
        in >> m_nResult;
        // The result has just been read, so the test sees the arrived value; with 0 the texts keep
        // what they held.
        if (m_nResult != 0)
            in >> m_strFirst >> m_strDeal;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        out << m_nResult;
        if (m_nResult != 0)
            out << m_strFirst << m_strDeal;
        return !out.IsFailed();
    }
    int GetSize() const {
        // Has to agree with Writes: one result byte and two length prefixes of 2 make 5, so texts
        // of 3 and 4 bytes give 12.
        return m_nResult == 0 ? 1 : 5 + static_cast<int>(m_strFirst.size() + m_strDeal.size());
    }
};

class GCDeal : public ServerPacket<GCDeal, 59102, GCDealHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/GCDeal";
    DealTexts m_deal;
    template <class V> void Fields(V& v) { v(m_deal); }
};

class GCDealFactory : public PacketFactoryT<GCDeal, 513> {};

} // namespace Packets
