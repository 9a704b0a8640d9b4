/*
 * Carries the invited player's id as the whole body of a guild invitation.
 */
#pragma once
// Invites a player into the own guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionInvite;
class CGFactionInviteHandler : public ClientPacketHandler<CGFactionInvite> {};

class CGFactionInvite : public TwoWayPacket<CGFactionInvite, 51043, CGFactionInviteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionInvite";
    int32_t m_nPlayerID = 0;
    // The player goes by id, not by name; CGFactionSearchPlayer is the request that takes a name.
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

class CGFactionInviteFactory : public PacketFactoryT<CGFactionInvite, 4> {};

} // namespace Packets
