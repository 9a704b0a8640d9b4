#pragma once
// Asks for the city war's groups. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarGroup;
class CGFactionWarGroupHandler : public ClientPacketHandler<CGFactionWarGroup> {};

class CGFactionWarGroup : public TwoWayPacket<CGFactionWarGroup, 51129, CGFactionWarGroupHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarGroup";
    template <class V> void Fields(V&) {}
};

class CGFactionWarGroupFactory : public PacketFactoryT<CGFactionWarGroup, 0> {};

} // namespace Packets
