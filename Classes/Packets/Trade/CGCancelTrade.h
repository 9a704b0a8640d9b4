#pragma once
// Ends the trade from the window's close button.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCancelTrade;
class CGCancelTradeHandler : public ClientPacketHandler<CGCancelTrade> {};

class CGCancelTrade : public TwoWayPacket<CGCancelTrade, 10833, CGCancelTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGCancelTrade";
    template <class V> void Fields(V& /*v*/) {}
};

class CGCancelTradeFactory : public PacketFactoryT<CGCancelTrade, 0> {};

} // namespace Packets
