/*
 * Sends the id of one skill as a 4-byte body; no target level goes with it.
 */
#pragma once
// Asks the server to level up a learned skill.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared first because the handler names the packet and the packet's base list names the
// handler.
class CGUISkillLogicUpLevel;
class CGUISkillLogicUpLevelHandler : public ClientPacketHandler<CGUISkillLogicUpLevel> {};

class CGUISkillLogicUpLevel
    : public ClientPacket<CGUISkillLogicUpLevel, 10271, CGUISkillLogicUpLevelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGUISkillLogicUpLevel";
    int32_t m_nSkillID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID); }
};

class CGUISkillLogicUpLevelFactory : public PacketFactoryT<CGUISkillLogicUpLevel, 4> {};

} // namespace Packets
