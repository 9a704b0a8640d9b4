/*
 * Has the same body as GCFactionMax, one 32-bit count; only the packet number, 61324 against
 * 61322, tells the two counters apart.
 */
#pragma once
// The second counter of the HUD's war panel.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMyMax : public TwoWayPacket<GCFactionMyMax, 61324, GCFactionMyMaxHandler_61324> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMyMax";
    int32_t m_nNum = 0;
    template <class V> void Fields(V& v) { v(m_nNum); }
};

class GCFactionMyMaxFactory : public PacketFactoryT<GCFactionMyMax, 4> {};

} // namespace Packets
