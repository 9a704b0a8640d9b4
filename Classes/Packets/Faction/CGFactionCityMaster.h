#pragma once
// Asks who holds the city. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionCityMaster;
class CGFactionCityMasterHandler : public ClientPacketHandler<CGFactionCityMaster> {};

class CGFactionCityMaster : public TwoWayPacket<CGFactionCityMaster, 51171, CGFactionCityMasterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionCityMaster";
    template <class V> void Fields(V&) {}
};

class CGFactionCityMasterFactory : public PacketFactoryT<CGFactionCityMaster, 0> {};

} // namespace Packets
