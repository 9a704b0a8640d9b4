/*
 * Returns the searched name and the page number ahead of the players, so a result can be matched
 * to its search.
 */
#pragma once
// One page of the players found by name.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionSearchPlayer
    : public ServerPacket<GCFactionSearchPlayer, 51048, GCFactionSearchPlayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionSearchPlayer";
    // The name searched.
    std::string m_strPlayerName;
    int16_t m_nPage = 0;
    FactionSearchPlayerList m_list;
    template <class V> void Fields(V& v) { v(m_strPlayerName, m_nPage, m_list); }
};

// 258 for the name and 2 for the page make 260; the list adds its own maximum.
class GCFactionSearchPlayerFactory
    : public PacketFactoryT<GCFactionSearchPlayer, 260 + FactionSearchPlayerList::GetMaxSize()> {};

} // namespace Packets
