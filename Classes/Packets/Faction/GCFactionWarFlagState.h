#pragma once
// The city war's banner changed carrier.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionWarFlagState
    : public TwoWayPacket<GCFactionWarFlagState, 61310, GCFactionWarFlagStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarFlagState";
    // The player now carrying the banner; below 1 for none.
    int32_t m_nPlayerID = 0;
    InterUTF m_info;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_info); }
};

class GCFactionWarFlagStateFactory : public PacketFactoryT<GCFactionWarFlagState, 265> {};

} // namespace Packets
