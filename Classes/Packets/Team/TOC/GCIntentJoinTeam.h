#pragma once
// A player applies to the own team (sent to the captain).
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCIntentJoinTeam : public TwoWayPacket<GCIntentJoinTeam, 10190, GCIntentJoinTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCIntentJoinTeam";
    int32_t m_nRoleID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID, m_strName, m_nLevel); }
};

class GCIntentJoinTeamFactory : public PacketFactoryT<GCIntentJoinTeam, 264> {};

} // namespace Packets
