#pragma once
// The answer to a banner planting; 0 ends the planting bar.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionFlagInsert : public ServerPacket<GCFactionFlagInsert, 51096, GCFactionFlagInseterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionFlagInsert";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCFactionFlagInsterFactory : public PacketFactoryT<GCFactionFlagInsert, 1> {};

} // namespace Packets
