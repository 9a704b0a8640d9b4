#pragma once
// Asks for the secret realm's opening time. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionMijingTime;
class CGFactionMijingTimeHandler : public ClientPacketHandler<CGFactionMijingTime> {};

class CGFactionMijingTime : public TwoWayPacket<CGFactionMijingTime, 51167, CGFactionMijingTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionMijingTime";
    template <class V> void Fields(V&) {}
};

class CGFactionMijingTimeFactory : public PacketFactoryT<CGFactionMijingTime, 0> {};

} // namespace Packets
