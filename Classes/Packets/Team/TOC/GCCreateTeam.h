/*
 * Gives the shared team answer body the id 10198 and its own handler, from server to client only.
 */
#pragma once
// The answer to creating a team.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCCreateTeam
    : public TeamResultAnswer<GCCreateTeam, 10198, GCCreateTeamHandler, Direction::ServerToClient> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCCreateTeam";
};

// The 6 is the body size, so it has to follow when the fields of TeamResultAnswer change.
class GCCreateTeamFactory : public PacketFactoryT<GCCreateTeam, 6> {};

} // namespace Packets
