#pragma once
// The result of learning from the shown skill item (1: learned).
#include <cstdint>

#include "Packets/Handler/SkillExchange/SkillExchangeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGetSkill : public ServerPacket<GCGetSkill, 60206, GCGetSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/GCGetSkill";
    static constexpr uint8_t kLearned = 1;
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCGetSkillFactory : public PacketFactoryT<GCGetSkill, 1> {};

} // namespace Packets
