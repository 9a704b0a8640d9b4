#pragma once
// Opens the guild secret realm. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionMijingEnter;
class CGFactionMijingEnterHandler : public ClientPacketHandler<CGFactionMijingEnter> {};

class CGFactionMijingEnter : public TwoWayPacket<CGFactionMijingEnter, 51165, CGFactionMijingEnterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionMijingEnter";
    template <class V> void Fields(V&) {}
};

class CGFactionMijingEnterFactory : public PacketFactoryT<CGFactionMijingEnter, 0> {};

} // namespace Packets
