/*
 * Carries the id of the wanted guardian beast as the whole body of the request.
 */
#pragma once
// Chooses the guild's guardian beast.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionGuardianAnimalNew;
class CGFactionGuardianAnimalNewHandler : public ClientPacketHandler<CGFactionGuardianAnimalNew> {};

// The body has the same layout as other single-id requests such as CGFactionKick, so only the
// packet id 51279 tells them apart.
class CGFactionGuardianAnimalNew
    : public TwoWayPacket<CGFactionGuardianAnimalNew, 51279, CGFactionGuardianAnimalNewHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionGuardianAnimalNew";
    int32_t m_nGuardianAnimalID = 0;
    template <class V> void Fields(V& v) { v(m_nGuardianAnimalID); }
};

// 4 is the one int32_t.
class CGFactionGuardianAnimalNewFactory : public PacketFactoryT<CGFactionGuardianAnimalNew, 4> {};

} // namespace Packets
