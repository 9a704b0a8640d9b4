/*
 * Sends id 10197 with no fields, so the id alone is the request.
 */
#pragma once
// Creates a team; the body is empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// The handler's base needs this name before the packet class, which in turn names the handler, is
// defined.
class CGCreateTeam;
class CGCreateTeamHandler : public ClientPacketHandler<CGCreateTeam> {};

class CGCreateTeam : public TwoWayPacket<CGCreateTeam, 10197, CGCreateTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGCreateTeam";
    template <class V> void Fields(V&) {}
};

class CGCreateTeamFactory : public PacketFactoryT<CGCreateTeam, 255> {};

} // namespace Packets
