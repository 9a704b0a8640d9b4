#pragma once
// The player received a first skill book, at this bag position.
#include <cstdint>

#include "Packets/Handler/NewbieGuide/GCFristSkillHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFristSkill : public ServerPacket<GCFristSkill, 50670, GCFristSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCFristSkill";
    int16_t m_nBagPosition = 0;
    template <class V> void Fields(V& v) { v(m_nBagPosition); }
};

class GCFristSkillFactory : public PacketFactoryT<GCFristSkill, 2> {};

} // namespace Packets
