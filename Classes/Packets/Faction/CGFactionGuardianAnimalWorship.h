/*
 * Carries one byte that selects how the guardian beast is worshipped.
 */
#pragma once
// Worships the guardian beast.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionGuardianAnimalWorship;
class CGFactionGuardianAnimalWorshipHandler : public ClientPacketHandler<CGFactionGuardianAnimalWorship> {};

class CGFactionGuardianAnimalWorship
    : public TwoWayPacket<CGFactionGuardianAnimalWorship, 51275, CGFactionGuardianAnimalWorshipHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionGuardianAnimalWorship";
    // The worship kind.
    uint8_t m_nType = 0;
    // Only the kind is sent; no beast id goes with it, unlike CGFactionGuardianAnimalNew.
    template <class V> void Fields(V& v) { v(m_nType); }
};

// 1 is the single uint8_t; widening m_nType to an int32_t would make it 4.
class CGFactionGuardianAnimalWorshipFactory : public PacketFactoryT<CGFactionGuardianAnimalWorship, 1> {};

} // namespace Packets
