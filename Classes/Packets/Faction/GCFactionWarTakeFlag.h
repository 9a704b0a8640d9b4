#pragma once
// A banner taking started.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionWarTakeFlag : public TwoWayPacket<GCFactionWarTakeFlag, 61312, GCFactionWarTakeFlagHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarTakeFlag";
    // The length of the taking bar.
    int32_t m_nTime = 0;
    template <class V> void Fields(V& v) { v(m_nTime); }
};

class GCFactionWarTakeFlagFactory : public PacketFactoryT<GCFactionWarTakeFlag, 4> {};

} // namespace Packets
