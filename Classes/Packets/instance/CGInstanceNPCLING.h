#pragma once
// Enters the chosen dungeon: NPC, dungeon id and difficulty (0 easy, 1 normal, 2 hard).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceNPCLING;
class CGInstanceNPCLINGHandler : public ClientPacketHandler<CGInstanceNPCLING> {};

class CGInstanceNPCLING : public ClientPacket<CGInstanceNPCLING, 10721, CGInstanceNPCLINGHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceNPCLING";
    int32_t m_nNpcID = 0;
    int32_t m_nInstanceID = 0;
    uint8_t m_nDifficulty = 0;
    template <class V> void Fields(V& v) { v(m_nNpcID, m_nInstanceID, m_nDifficulty); }
};

class CGInstanceNPCLINGFactory : public PacketFactoryT<CGInstanceNPCLING, 9> {};

} // namespace Packets
