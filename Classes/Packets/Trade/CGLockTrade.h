#pragma once
// Locks the own offer; sent after the two money amounts.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGLockTrade;
class CGLockTradeHandler : public ClientPacketHandler<CGLockTrade> {};

class CGLockTrade : public TwoWayPacket<CGLockTrade, 10829, CGLockTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGLockTrade";
    template <class V> void Fields(V& /*v*/) {}
};

class CGLockTradeFactory : public PacketFactoryT<CGLockTrade, 0> {};

} // namespace Packets
