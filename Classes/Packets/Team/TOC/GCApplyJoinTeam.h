/*
 * Binds id 10188 and its handler to the body of TeamResultAnswer, adding no fields of its own.
 */
#pragma once
// The answer to an application.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

// A change to the fields of TeamResultAnswer changes the wire form of this packet too, along with
// the other answers built on it.
class GCApplyJoinTeam
    : public TeamResultAnswer<GCApplyJoinTeam, 10188, GCApplyJoinTeamHandler, Direction::ServerToClient> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCApplyJoinTeam";
};

class GCApplyJoinTeamFactory : public PacketFactoryT<GCApplyJoinTeam, 6> {};

} // namespace Packets
