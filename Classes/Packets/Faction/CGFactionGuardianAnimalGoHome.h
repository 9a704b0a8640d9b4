/*
 * Carries a guardian beast command by packet id alone, with no fields.
 */
#pragma once
// Sends the guardian beast home. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionGuardianAnimalGoHome;
class CGFactionGuardianAnimalGoHomeHandler : public ClientPacketHandler<CGFactionGuardianAnimalGoHome> {};

class CGFactionGuardianAnimalGoHome
    : public TwoWayPacket<CGFactionGuardianAnimalGoHome, 51277, CGFactionGuardianAnimalGoHomeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionGuardianAnimalGoHome";
    // Visits nothing, so neither a guild id nor a beast id travels with the request.
    template <class V> void Fields(V&) {}
};

// 0 matches the empty Fields; a field added there needs its bytes added here.
class CGFactionGuardianAnimalGoHomeFactory : public PacketFactoryT<CGFactionGuardianAnimalGoHome, 0> {};

} // namespace Packets
