#pragma once
// Asks for the nearby players; the page is always 0 and the name empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOtherPlayer;
class CGOtherPlayerHandler : public ClientPacketHandler<CGOtherPlayer> {};

class CGOtherPlayer : public TwoWayPacket<CGOtherPlayer, 10213, CGOtherPlayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGOtherPlayer";
    int16_t m_nPage = 0;
    std::string m_strName;
    template <class V> void Fields(V& v) { v(m_nPage, m_strName); }
};

class CGOtherPlayerFactory : public PacketFactoryT<CGOtherPlayer, 255> {};

} // namespace Packets
