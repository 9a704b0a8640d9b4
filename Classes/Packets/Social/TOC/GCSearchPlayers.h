#pragma once
// One page of the player search.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSearchPlayers : public ServerPacket<GCSearchPlayers, 10302, GCSearchPlayersHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSearchPlayers";
    // Not used.
    int16_t m_nUnused = 0;
    // The players found.
    SearchPlayerList m_list;
    template <class V> void Fields(V& v) { v(m_nUnused, m_list); }
};

class GCSearchPlayersFactory : public PacketFactoryT<GCSearchPlayers, 7953> {};

} // namespace Packets
