#pragma once
// Sets the secret realm's opening time.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionMijingSetTime;
class CGFactionMijingSetTimeHandler : public ClientPacketHandler<CGFactionMijingSetTime> {};

class CGFactionMijingSetTime
    : public TwoWayPacket<CGFactionMijingSetTime, 51161, CGFactionMijingSetTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionMijingSetTime";
    // One of the three opening times.
    uint8_t m_nTimeType = 0;
    template <class V> void Fields(V& v) { v(m_nTimeType); }
};

class CGFactionMijingSetTimeFactory : public PacketFactoryT<CGFactionMijingSetTime, 1> {};

} // namespace Packets
