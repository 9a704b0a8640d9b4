#pragma once
// Asks to leave the town. Registered with the family; nothing in the client
// sends it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOutTown;
class CGOutTownHandler : public ClientPacketHandler<CGOutTown> {};

class CGOutTown : public ClientPacket<CGOutTown, 40209, CGOutTownHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SubLine/CGOutTown";
    template <class V> void Fields(V&) {}
};

class CGOutTownFactory : public PacketFactoryT<CGOutTown, 0> {};

} // namespace Packets
