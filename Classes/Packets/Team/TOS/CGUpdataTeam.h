#pragma once
// Asks for the team again after a member was removed; the body is empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGUpdataTeam;
class CGUpdataTeamHandler : public ClientPacketHandler<CGUpdataTeam> {};

class CGUpdataTeam : public TwoWayPacket<CGUpdataTeam, 10207, CGUpdataTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGUpdataTeam";
    template <class V> void Fields(V&) {}
};

class CGUpdataTeamFactory : public PacketFactoryT<CGUpdataTeam, 255> {};

} // namespace Packets
