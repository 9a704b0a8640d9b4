/*
 * Gives the shared team answer body the id 10182 and its own handler, from server to client only.
 */
#pragma once
// The answer to an invitation sent.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

// It answers the player who invited; the invited player gets GCInvitedJoinTeam, id 10184.
class GCInviteTeam
    : public TeamResultAnswer<GCInviteTeam, 10182, GCInviteTeamHandler, Direction::ServerToClient> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCInviteTeam";
};

class GCInviteTeamFactory : public PacketFactoryT<GCInviteTeam, 6> {};

} // namespace Packets
