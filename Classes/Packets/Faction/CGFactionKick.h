/*
 * Carries the id of the member to remove as the whole body.
 */
#pragma once
// Expels a member from the own guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionKick;
class CGFactionKickHandler : public ClientPacketHandler<CGFactionKick> {};

class CGFactionKick : public TwoWayPacket<CGFactionKick, 51049, CGFactionKickHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionKick";
    int32_t m_nPlayerID = 0;
    // Same layout as CGFactionInvite, so packet id 51049 alone makes this an expulsion and not an
    // invitation.
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

class CGFactionKickFactory : public PacketFactoryT<CGFactionKick, 4> {};

} // namespace Packets
