#pragma once
// Asks for the first-recharge tiers; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRechargeFrist;
class CGRechargeFristHandler : public ClientPacketHandler<CGRechargeFrist> {};

class CGRechargeFrist : public ClientPacket<CGRechargeFrist, 57101, CGRechargeFristHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGRechargeFrist";
    template <class V> void Fields(V&) {}
};

class CGRechargeFristFactory : public PacketFactoryT<CGRechargeFrist, 0> {};

} // namespace Packets
