#pragma once
// Asks the server to switch automatic fighting on (1) or off (0). The client
// changes nothing itself: the server's answer sets the player's flag.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAutoState;
class CGAutoStateHandler : public ClientPacketHandler<CGAutoState> {};

class CGAutoState : public ClientPacket<CGAutoState, 50583, CGAutoStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/CGAutoState";
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nState); }
};

class CGAutoStateFactory : public PacketFactoryT<CGAutoState, 1> {};

} // namespace Packets
