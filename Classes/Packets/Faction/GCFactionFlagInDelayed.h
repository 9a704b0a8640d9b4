#pragma once
// A banner planting started.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionFlagInDelayed
    : public ServerPacket<GCFactionFlagInDelayed, 51170, GCFactionFlagInDelayedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionFlagInDelayed";
    // The length of the planting bar.
    int32_t m_nTime = 0;
    template <class V> void Fields(V& v) { v(m_nTime); }
};

class GCFactionFlagInDelayedFactory : public PacketFactoryT<GCFactionFlagInDelayed, 4> {};

} // namespace Packets
