#pragma once
// Enters an NPC's dungeon at a difficulty (the older dungeon window and the guide).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceNPC;
class CGInstanceNPCHandler : public ClientPacketHandler<CGInstanceNPC> {};

class CGInstanceNPC : public ClientPacket<CGInstanceNPC, 10701, CGInstanceNPCHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceNPC";
    int32_t m_nNpcID = 0;
    int32_t m_nInstanceID = 0;
    uint8_t m_nDifficulty = 0;
    template <class V> void Fields(V& v) { v(m_nNpcID, m_nInstanceID, m_nDifficulty); }
};

class CGInstanceNPCFactory : public PacketFactoryT<CGInstanceNPC, 9> {};

} // namespace Packets
