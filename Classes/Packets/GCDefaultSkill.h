#pragma once
// The skill the server makes the own player's default skill.
#include <cstdint>

#include "Packets/Handler/GCDefaultSkillHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCDefaultSkill : public ServerPacket<GCDefaultSkill, 10280, GCDefaultSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCDefaultSkill";
    int32_t m_nSkillID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID); }
};

class GCDefaultSkillFactory : public PacketFactoryT<GCDefaultSkill, 4> {};

} // namespace Packets
