#pragma once
// A monster dies, by its killer's id; the soul flag asks for the soul flight.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterDieIDHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterDieID : public ServerPacket<GCMonsterDieID, 20048, GCMonsterDieIDHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterDieID";
    int32_t m_nMonsterID = 0;
    int32_t m_nKillerID = 0;
    uint8_t m_nSoul = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID, m_nKillerID, m_nSoul); }
};

class GCMonsterDieIDFactory : public PacketFactoryT<GCMonsterDieID, 9> {};

} // namespace Packets
