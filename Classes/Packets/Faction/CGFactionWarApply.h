#pragma once
// Applies for the city war. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarApply;
class CGFactionWarApplyHandler : public ClientPacketHandler<CGFactionWarApply> {};

class CGFactionWarApply : public TwoWayPacket<CGFactionWarApply, 51131, CGFactionWarApplyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarApply";
    template <class V> void Fields(V&) {}
};

class CGFactionWarApplyFactory : public PacketFactoryT<CGFactionWarApply, 0> {};

} // namespace Packets
