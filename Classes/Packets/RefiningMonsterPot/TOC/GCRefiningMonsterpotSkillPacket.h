/*
 * Carries a single int32 from the server as its whole body, which Fields passes to the given
 * visitor.
 */
#pragma once
// The own player's refinery skill value.
#include <cstdint>

#include "Packets/Handler/RefiningMonsterPot/TOC/GCRefiningMonsterpotSkillPacketHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRefiningMonsterpotSkillPacket
    : public ServerPacket<GCRefiningMonsterpotSkillPacket, 10278, GCRefiningMonsterpotSkillPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotSkillPacket";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

// The 4 is the byte size of that int32; another entry in Fields changes this sum.
class GCRefiningMonsterpotSkillPacketFactory : public PacketFactoryT<GCRefiningMonsterpotSkillPacket, 4> {};

} // namespace Packets
