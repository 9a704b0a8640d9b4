#pragma once
// Asks for one tab of the gameplay window, 1 to 3.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGamePlay;
class CGGamePlayHandler : public ClientPacketHandler<CGGamePlay> {};

class CGGamePlay : public ClientPacket<CGGamePlay, 70077, CGGamePlayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/CGGamePlay";
    uint8_t m_nTab = 0;
    template <class V> void Fields(V& v) { v(m_nTab); }
};

class CGGamePlayFactory : public PacketFactoryT<CGGamePlay, 1> {};

} // namespace Packets
