#pragma once
// Asks for one page of the player search.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSearchPlayers;
class CGSearchPlayersHandler : public ClientPacketHandler<CGSearchPlayers> {};

class CGSearchPlayers : public ClientPacket<CGSearchPlayers, 10301, CGSearchPlayersHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOS/CGSearchPlayers";
    // The page, from 1.
    int16_t m_nPage = 1;
    // The name typed; may be empty.
    std::string m_strName;
    // 1 the social search, 0 its blacklist entry's first request, 2 the team search.
    uint8_t m_nMode = 1;
    template <class V> void Fields(V& v) { v(m_nPage, m_strName, m_nMode); }
};

class CGSearchPlayersFactory : public PacketFactoryT<CGSearchPlayers, 261> {};

} // namespace Packets
