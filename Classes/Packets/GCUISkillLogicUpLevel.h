/*
 * Brings the handler one skill's record after a level-up, as a fixed-size body with a flag at its
 * end.
 */
#pragma once
// The answer to a level-up: the skill's new level and needs.
#include <cstdint>

#include "Packets/Handler/GCUISkillLogicUpLevelHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUISkillLogicUpLevel
    : public ServerPacket<GCUISkillLogicUpLevel, 10272, GCUISkillLogicUpLevelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCUISkillLogicUpLevel";
    int32_t m_nSkillID = 0;
    int16_t m_nMartialLayer = 0;
    int32_t m_nLevel = 0;
    int32_t m_nNextLevelExp = 0;
    int32_t m_nNextLevelStones = 0;
    int32_t m_nRequiredLevel = 0;
    int8_t m_nFullFormFlag = 0;
    // The first six fields match GCLearnSkill in type and order, and the flag is appended.
    template <class V> void Fields(V& v) {
        v(m_nSkillID, m_nMartialLayer, m_nLevel, m_nNextLevelExp, m_nNextLevelStones, m_nRequiredLevel,
          m_nFullFormFlag);
    }
};

// GCLearnSkill's 22 bytes plus one for the int8_t flag make 23.
class GCUISkillLogicUpLevelFactory : public PacketFactoryT<GCUISkillLogicUpLevel, 23> {};

} // namespace Packets
