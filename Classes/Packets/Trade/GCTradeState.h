#pragma once
// One side of the trade changed state: 1 locked, 2 confirmed.
#include <cstdint>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTradeState : public TwoWayPacket<GCTradeState, 10838, GCTradeStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCTradeState";
    int32_t m_nPlayerID = 0;
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nState); }
};

class GCTradeStateFactory : public PacketFactoryT<GCTradeState, 5> {};

} // namespace Packets
