#pragma once
// A monster was killed, for the quests; only the monster id is read.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterKillerHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterKiller : public ServerPacket<GCMonsterKiller, 11168, GCMonsterKillerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterKiller";
    uint8_t m_nValue1 = 0;
    int32_t m_nMonsterID = 0;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nMonsterID, m_nValue2); }
};

class GCMonsterKillerFactory : public PacketFactoryT<GCMonsterKiller, 9> {};

} // namespace Packets
