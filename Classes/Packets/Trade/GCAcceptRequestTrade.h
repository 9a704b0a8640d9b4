#pragma once
// The answer to the own trade request: the partner's name when accepted, a
// text when refused.
#include <cstdint>
#include <string>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAcceptRequestTrade : public TwoWayPacket<GCAcceptRequestTrade, 10828, GCAcceptRequestTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCAcceptRequestTrade";
    // The partner.
    int32_t m_nPlayerID = 0;
    // Non-zero when accepted.
    uint8_t m_nAccepted = 0;
    // Accepted: the partner's name and a value the client does not use.
    std::string m_strName;
    int16_t m_nValue = 0;
    // Refused: a text the client does not use.
    std::string m_strRefusal;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nAccepted);
        if (m_nAccepted)
            v(m_strName, m_nValue);
        else
            v(m_strRefusal);
    }
};

class GCAcceptRequestTradeFactory : public PacketFactoryT<GCAcceptRequestTrade, 265> {};

} // namespace Packets
