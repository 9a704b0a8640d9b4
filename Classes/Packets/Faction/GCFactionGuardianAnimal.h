#pragma once
// The guild's guardian beast.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionGuardianAnimal
    : public TwoWayPacket<GCFactionGuardianAnimal, 51274, GCFactionGuardianAnimalHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionGuardianAnimal";
    // 0: the guild has no beast.
    int32_t m_nGuardianAnimalID = 0;
    int32_t m_nAnimalLv = 0;
    int32_t m_nFreeWorshipOpen = 0;
    // Free worships left.
    int32_t m_nWorshipFreeNum = 0;
    // Worships that fill the bar.
    int32_t m_nProgressMax = 0;
    // Worships done.
    int32_t m_nProgress = 0;
    // The beast's owner.
    int32_t m_nPlayerID = 0;
    // 1: the beast has gone home.
    int32_t m_nState = 0;
    // 0 none, 1 or 2 a worship animation.
    uint8_t m_nAnimationKind = 0;
    template <class V> void Fields(V& v) {
        v(m_nGuardianAnimalID, m_nAnimalLv, m_nFreeWorshipOpen, m_nWorshipFreeNum, m_nProgressMax,
          m_nProgress, m_nPlayerID, m_nState, m_nAnimationKind);
    }
};

class GCFactionGuardianAnimalFactory : public PacketFactoryT<GCFactionGuardianAnimal, 33> {};

} // namespace Packets
