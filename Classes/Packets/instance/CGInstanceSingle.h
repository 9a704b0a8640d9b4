#pragma once
// Starts the solo dungeon run with the player's treasure of type 1 (0 without one).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceSingle;
class CGInstanceSingleHandler : public ClientPacketHandler<CGInstanceSingle> {};

class CGInstanceSingle : public ClientPacket<CGInstanceSingle, 10737, CGInstanceSingleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceSingle";
    int32_t m_nCimeliaID = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID); }
};

class CGInstanceSingleFactory : public PacketFactoryT<CGInstanceSingle, 4> {};

} // namespace Packets
