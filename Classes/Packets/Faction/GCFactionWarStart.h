/*
 * Defines a two-way packet whose whole body is one byte, which its field list hands to the visitor
 * passed in.
 */
#pragma once
// The city war started (non-zero) or ended (0).
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionWarStart : public TwoWayPacket<GCFactionWarStart, 51190, GCFactionWarStartHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarStart";
    uint8_t m_nStart = 0;
    template <class V> void Fields(V& v) { v(m_nStart); }
};

// One uint8_t makes the size bound 1.
class GCFactionWarStartFactory : public PacketFactoryT<GCFactionWarStart, 1> {};

} // namespace Packets
