#pragma once
// The dead player's choice of revival: 0 on the spot, 1 at the home point,
// 2 paid with gold.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPlayerDeath;
class CGPlayerDeathHandler : public ClientPacketHandler<CGPlayerDeath> {};

class CGPlayerDeath : public ClientPacket<CGPlayerDeath, 20075, CGPlayerDeathHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/dialog/CGPlayerDeath";
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGPlayerDeathFactory : public PacketFactoryT<CGPlayerDeath, 1> {};

} // namespace Packets
