/*
 * Announces the opening with one 32-bit number; no guild name, text or list travels with it.
 */
#pragma once
// The guild secret realm opened.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMijingStart : public TwoWayPacket<GCFactionMijingStart, 51162, GCFactionMijingStartHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingStart";
    int32_t m_nValue1 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1); }
};

// 4 bytes for the one int32_t that Fields visits.
class GCFactionMijingStartFactory : public PacketFactoryT<GCFactionMijingStart, 4> {};

} // namespace Packets
