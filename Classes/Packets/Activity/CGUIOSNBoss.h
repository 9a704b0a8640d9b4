#pragma once
// Asks for the open-server boss page; the body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGUIOSNBoss;
class CGUIOSNBossHandler : public ClientPacketHandler<CGUIOSNBoss> {};

class CGUIOSNBoss : public ClientPacket<CGUIOSNBoss, 51723, CGUIOSNBossHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGUIOSNBoss";
    template <class V> void Fields(V&) {}
};

class CGUIOSNBossFactory : public PacketFactoryT<CGUIOSNBoss, 0> {};

} // namespace Packets
