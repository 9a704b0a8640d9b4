#pragma once
// Answers an invitation: 1 accept with the inviter id, 0 refuse with id 0.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInvitedJoinTeam;
class CGInvitedJoinTeamHandler : public ClientPacketHandler<CGInvitedJoinTeam> {};

class CGInvitedJoinTeam : public TwoWayPacket<CGInvitedJoinTeam, 10185, CGInvitedJoinTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGInvitedJoinTeam";
    uint8_t m_nAnswer = 0;
    int32_t m_nInviterID = 0;
    template <class V> void Fields(V& v) { v(m_nAnswer, m_nInviterID); }
};

class CGInvitedJoinTeamFactory : public PacketFactoryT<CGInvitedJoinTeam, 255> {};

} // namespace Packets
