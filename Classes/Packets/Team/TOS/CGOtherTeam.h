#pragma once
// Asks for the other teams; the page is always 0.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOtherTeam;
class CGOtherTeamHandler : public ClientPacketHandler<CGOtherTeam> {};

class CGOtherTeam : public TwoWayPacket<CGOtherTeam, 10215, CGOtherTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGOtherTeam";
    int16_t m_nPage = 0;
    template <class V> void Fields(V& v) { v(m_nPage); }
};

class CGOtherTeamFactory : public PacketFactoryT<CGOtherTeam, 255> {};

} // namespace Packets
