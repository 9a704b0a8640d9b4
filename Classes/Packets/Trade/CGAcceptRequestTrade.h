#pragma once
// The answer to another player's trade request.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAcceptRequestTrade;
class CGAcceptRequestTradeHandler : public ClientPacketHandler<CGAcceptRequestTrade> {};

class CGAcceptRequestTrade : public TwoWayPacket<CGAcceptRequestTrade, 10825, CGAcceptRequestTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGAcceptRequestTrade";
    // 1 accepts, 0 refuses.
    uint8_t m_nAnswer = 0;
    // The player who asked.
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nAnswer, m_nPlayerID); }
};

class CGAcceptRequestTradeFactory : public PacketFactoryT<CGAcceptRequestTrade, 5> {};

} // namespace Packets
