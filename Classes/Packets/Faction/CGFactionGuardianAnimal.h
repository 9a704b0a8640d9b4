#pragma once
// Asks for the guild's guardian beast. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionGuardianAnimal;
class CGFactionGuardianAnimalHandler : public ClientPacketHandler<CGFactionGuardianAnimal> {};

class CGFactionGuardianAnimal
    : public TwoWayPacket<CGFactionGuardianAnimal, 51273, CGFactionGuardianAnimalHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionGuardianAnimal";
    template <class V> void Fields(V&) {}
};

class CGFactionGuardianAnimalFactory : public PacketFactoryT<CGFactionGuardianAnimal, 0> {};

} // namespace Packets
