/*
 * Describes the base in plain numbers only, without the monster body that GCFactionFlagSynchro
 * puts in front of its own fields.
 */
#pragma once
// A banner base on the map.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionFlagSynBed : public ServerPacket<GCFactionFlagSynBed, 10038, GCFactionFlagSynBedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionFlagSynBed";
    int32_t m_nMonsterID = 0;
    int32_t m_nValue1 = 0;
    int16_t m_nValue2 = 0;
    int16_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    uint8_t m_nFlag1 = 0;
    template <class V> void Fields(V& v) {
        // The order is the wire layout; the two 16-bit values sit between 32-bit ones.
        v(m_nMonsterID, m_nValue1, m_nValue2, m_nValue3, m_nValue4, m_nFlag1);
    }
};

// 4 + 4 + 2 + 2 + 4 + 1 = 17.
class GCFactionFlagSynBedFactory : public PacketFactoryT<GCFactionFlagSynBed, 17> {};

} // namespace Packets
