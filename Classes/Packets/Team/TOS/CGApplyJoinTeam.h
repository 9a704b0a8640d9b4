/*
 * Sends the wanted team's id as the whole body, so the message names no applicant.
 */
#pragma once
// Applies to join another team.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler's base names the packet, while the packet's base names the
// handler.
class CGApplyJoinTeam;
class CGApplyJoinTeamHandler : public ClientPacketHandler<CGApplyJoinTeam> {};

class CGApplyJoinTeam : public TwoWayPacket<CGApplyJoinTeam, 10187, CGApplyJoinTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGApplyJoinTeam";
    int32_t m_nTeamID = 0;
    template <class V> void Fields(V& v) { v(m_nTeamID); }
};

class CGApplyJoinTeamFactory : public PacketFactoryT<CGApplyJoinTeam, 255> {};

} // namespace Packets
