/*
 * Reads two values that are not used and then the list of teams, as packet 10216.
 */
#pragma once
// The other teams the player may apply to.
#include <cstdint>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCOtherTeam : public ServerPacket<GCOtherTeam, 10216, GCOtherTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCOtherTeam";
    // Both leading values must stay in Fields ahead of m_list, or the list would be read 4 bytes
    // too early.
    int16_t m_nUnused1 = 0;
    int16_t m_nUnused2 = 0;
    OtherTeamlist m_list;
    template <class V> void Fields(V& v) { v(m_nUnused1, m_nUnused2, m_list); }
};

class GCOtherTeamFactory : public PacketFactoryT<GCOtherTeam, 10565> {};

} // namespace Packets
