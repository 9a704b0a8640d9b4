#pragma once
// Confirms a trade both sides have locked.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFinishTrade;
class CGFinishTradeHandler : public ClientPacketHandler<CGFinishTrade> {};

class CGFinishTrade : public TwoWayPacket<CGFinishTrade, 10831, CGFinishTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGFinishTrade";
    template <class V> void Fields(V& /*v*/) {}
};

class CGFinishTradeFactory : public PacketFactoryT<CGFinishTrade, 0> {};

} // namespace Packets
