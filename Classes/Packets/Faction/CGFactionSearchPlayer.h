/*
 * Carries a player name and a page number to look up players who could be invited.
 */
#pragma once
// Searches players by name for an invitation.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionSearchPlayer;
class CGFactionSearchPlayerHandler : public ClientPacketHandler<CGFactionSearchPlayer> {};

class CGFactionSearchPlayer
    : public TwoWayPacket<CGFactionSearchPlayer, 51047, CGFactionSearchPlayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionSearchPlayer";
    std::string m_strPlayerName;
    int16_t m_nPage = 0;
    // The name has variable length and comes first, so where the page starts depends on it.
    template <class V> void Fields(V& v) { v(m_strPlayerName, m_nPage); }
};

// 260 is 2 bytes for the page plus 258 for the name.
class CGFactionSearchPlayerFactory : public PacketFactoryT<CGFactionSearchPlayer, 260> {};

} // namespace Packets
