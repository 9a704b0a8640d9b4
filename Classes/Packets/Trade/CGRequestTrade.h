/*
 * Sends one player id as the whole body; GCAcceptRequestTrade later brings that player's answer.
 */
#pragma once
// Asks another player to trade.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRequestTrade;
class CGRequestTradeHandler : public ClientPacketHandler<CGRequestTrade> {};

class CGRequestTrade : public TwoWayPacket<CGRequestTrade, 10821, CGRequestTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGRequestTrade";
    // The player asked.
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

// 4 matches the single int32_t in Fields and has to follow any change to the layout.
class CGRequestTradeFactory : public PacketFactoryT<CGRequestTrade, 4> {};

} // namespace Packets
