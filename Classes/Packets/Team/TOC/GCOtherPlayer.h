/*
 * Reads two values that are not used and then the list of players, as packet 10214. It is a
 * read-only packet, since its Writes is overridden to refuse.
 */
#pragma once
// The players near the own player.
#include <cstdint>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCOtherPlayer : public ServerPacket<GCOtherPlayer, 10214, GCOtherPlayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCOtherPlayer";
    int16_t m_nUnused1 = 0;
    int16_t m_nUnused2 = 0;
    OtherPlayerslist m_list;
    template <class V> void Fields(V& v) { v(m_nUnused1, m_nUnused2, m_list); }
    // Never written: writing reports failure.
    bool Writes(SocketOutputStream&) override { return false; }
};

// Of the 15745 bytes, the two int16_t values take 4, which leaves 15741 for the list.
class GCOtherPlayerFactory : public PacketFactoryT<GCOtherPlayer, 15745> {};

} // namespace Packets
