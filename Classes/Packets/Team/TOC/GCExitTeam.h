/*
 * Gives the shared team answer body the id 10200 and its own handler.
 */
#pragma once
// The answer to leaving the team.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

// Direction::Both sets this answer apart from GCCreateTeam and GCInviteTeam, which go from server
// to client only.
class GCExitTeam : public TeamResultAnswer<GCExitTeam, 10200, GCExitTeamHandler, Direction::Both> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCExitTeam";
};

class GCExitTeamFactory : public PacketFactoryT<GCExitTeam, 6> {};

} // namespace Packets
