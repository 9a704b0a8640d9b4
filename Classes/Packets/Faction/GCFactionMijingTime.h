/*
 * Names the opening time by a one-byte type, not by a clock time or a number of seconds.
 */
#pragma once
// The secret realm's opening time.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMijingTime : public TwoWayPacket<GCFactionMijingTime, 51164, GCFactionMijingTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingTime";
    uint8_t m_nTimeType = 0;
    template <class V> void Fields(V& v) { v(m_nTimeType); }
};

// One uint8_t, so a wider m_nTimeType would need a larger size here.
class GCFactionMijingTimeFactory : public PacketFactoryT<GCFactionMijingTime, 1> {};

} // namespace Packets
