/*
 * Brings the inviter's role id and name to the invited player as packet 10184, which can be both
 * read and written.
 */
#pragma once
// An invitation into a team: the inviter.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInvitedJoinTeam : public TwoWayPacket<GCInvitedJoinTeam, 10184, GCInvitedJoinTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCInvitedJoinTeam";
    int32_t m_nInviterID = 0;
    std::string m_strInviterName;
    // Stays last in Fields so that the two bytes after the name are consumed as well.
    int16_t m_nUnused = 0;
    template <class V> void Fields(V& v) { v(m_nInviterID, m_strInviterName, m_nUnused); }
};

class GCInvitedJoinTeamFactory : public PacketFactoryT<GCInvitedJoinTeam, 264> {};

} // namespace Packets
