/*
 * Defines packet 51077, whose whole body is the int32 id of the guild, with its handler type and
 * factory.
 */
#pragma once
// Applies to join a guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionApplyJoin;
class CGFactionApplyJoinHandler : public ClientPacketHandler<CGFactionApplyJoin> {};

class CGFactionApplyJoin : public TwoWayPacket<CGFactionApplyJoin, 51077, CGFactionApplyJoinHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionApplyJoin";
    // Stays 0 unless the sender sets it, so fill it in before the packet goes out.
    int32_t m_nFactionID = 0;
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

class CGFactionApplyJoinFactory : public PacketFactoryT<CGFactionApplyJoin, 4> {};

} // namespace Packets
