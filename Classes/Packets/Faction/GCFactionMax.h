#pragma once
// The first counter of the HUD's war panel.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMax : public TwoWayPacket<GCFactionMax, 61322, GCFactionMaxHandler_61322> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMax";
    int32_t m_nNum = 0;
    template <class V> void Fields(V& v) { v(m_nNum); }
};

class GCFactionMaxFactory : public PacketFactoryT<GCFactionMax, 4> {};

} // namespace Packets
