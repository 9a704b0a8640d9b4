/*
 * Pairs a role id with a team name under id 10250, so that the handler can tell whose name plate
 * is meant.
 */
#pragma once
// A player's team name, for the name plates.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTeamChange : public ServerPacket<GCTeamChange, 10250, GCTeamChangeHandler_10250> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamChange";
    int32_t m_nRoleID = 0;
    std::string m_strTeamName;
    template <class V> void Fields(V& v) { v(m_nRoleID, m_strTeamName); }
};

// The role id takes 4 of the 260 bytes, which leaves 256 for the encoded name.
class GCTeamChangeFactory : public PacketFactoryT<GCTeamChange, 260> {};

} // namespace Packets
