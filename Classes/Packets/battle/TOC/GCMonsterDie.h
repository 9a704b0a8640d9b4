#pragma once
// A monster dies by a killer of a kind; the soul flag asks for the soul
// flight when the own player killed it.
#include <cstdint>

#include "Packets/Handler/battle/GCMonsterDieHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterDie : public ServerPacket<GCMonsterDie, 20040, GCMonsterDieHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/battle/TOC/GCMonsterDie";
    int32_t m_nMonsterID = 0;
    // 1 a player; other kinds kill in place.
    uint8_t m_nKillerKind = 0;
    int32_t m_nKillerID = 0;
    uint8_t m_nSoul = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID, m_nKillerKind, m_nKillerID, m_nSoul); }
};

class GCMonsterDieFactory : public PacketFactoryT<GCMonsterDie, 10> {};

} // namespace Packets
