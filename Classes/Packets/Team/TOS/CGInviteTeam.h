#pragma once
// Invites a player into the own team: by role id (kind 0) or by name (kind 1).
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInviteTeam;
class CGInviteTeamHandler : public ClientPacketHandler<CGInviteTeam> {};

class CGInviteTeam : public TwoWayPacket<CGInviteTeam, 10181, CGInviteTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGInviteTeam";
    uint8_t m_nKind = 0;
    int32_t m_nRoleID = 0;
    std::string m_strRoleName;
    // The body depends on the kind: the id, the name, or nothing more.
    template <class V> void Fields(V& v) {
        v(m_nKind);
        if (m_nKind == 0)
            v(m_nRoleID);
        else if (m_nKind == 1)
            v(m_strRoleName);
    }
};

class CGInviteTeamFactory : public PacketFactoryT<CGInviteTeam, 255> {};

} // namespace Packets
