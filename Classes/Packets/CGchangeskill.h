#pragma once
// Makes the skill of that id the own player's default skill.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGchangeskill;
class CGchangeskillHandler : public ClientPacketHandler<CGchangeskill> {};

class CGchangeskill : public ClientPacket<CGchangeskill, 10279, CGchangeskillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGchangeskill";
    int32_t m_nSkillID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID); }
};

class CGchangeskillFactory : public PacketFactoryT<CGchangeskill, 4> {};

} // namespace Packets
