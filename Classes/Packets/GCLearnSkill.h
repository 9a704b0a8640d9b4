/*
 * Delivers one skill's id, layer, level and next-level needs to the handler as a fixed-size
 * record, visited in one call of the field list.
 */
#pragma once
// A newly learned skill (or a new record for a learned one).
#include <cstdint>

#include "Packets/Handler/GCLearnSkillHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCLearnSkill : public ServerPacket<GCLearnSkill, 10274, GCLearnSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCLearnSkill";
    int32_t m_nSkillID = 0;
    int16_t m_nMartialLayer = 0;
    int32_t m_nLevel = 0;
    int32_t m_nNextLevelExp = 0;
    int32_t m_nNextLevelStones = 0;
    int32_t m_nRequiredLevel = 0;
    template <class V> void Fields(V& v) {
        v(m_nSkillID, m_nMartialLayer, m_nLevel, m_nNextLevelExp, m_nNextLevelStones, m_nRequiredLevel);
    }
};

// Five int32_t and one int16_t: 20 + 2 = 22.
class GCLearnSkillFactory : public PacketFactoryT<GCLearnSkill, 22> {};

} // namespace Packets
