#pragma once
// The captain's answer to an application: 1 accept with the applicant's id, 0 refuse with id 0.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGIntentJoinTeam;
class CGIntentJoinTeamHandler : public ClientPacketHandler<CGIntentJoinTeam> {};

class CGIntentJoinTeam : public TwoWayPacket<CGIntentJoinTeam, 10191, CGIntentJoinTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGIntentJoinTeam";
    uint8_t m_nAnswer = 0;
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nAnswer, m_nRoleID); }
};

class CGIntentJoinTeamFactory : public PacketFactoryT<CGIntentJoinTeam, 255> {};

} // namespace Packets
