/*
 * Sends id 10199 with no fields, so the message names neither team nor player.
 */
#pragma once
// Leaves the team; the body is empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Breaks the circle between packet and handler, whose base classes each take the other as a
// template argument.
class CGExitTeam;
class CGExitTeamHandler : public ClientPacketHandler<CGExitTeam> {};

class CGExitTeam : public TwoWayPacket<CGExitTeam, 10199, CGExitTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGExitTeam";
    template <class V> void Fields(V&) {}
};

class CGExitTeamFactory : public PacketFactoryT<CGExitTeam, 255> {};

} // namespace Packets
