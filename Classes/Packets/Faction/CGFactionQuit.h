#pragma once
// Leaves the own guild. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionQuit;
class CGFactionQuitHandler : public ClientPacketHandler<CGFactionQuit> {};

class CGFactionQuit : public TwoWayPacket<CGFactionQuit, 51057, CGFactionQuitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionQuit";
    template <class V> void Fields(V&) {}
};

class CGFactionQuitFactory : public PacketFactoryT<CGFactionQuit, 0> {};

} // namespace Packets
