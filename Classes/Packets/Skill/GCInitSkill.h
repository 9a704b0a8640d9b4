#pragma once
// The own player's whole skill book, sent on entering the game.
#include <cstdint>

#include "Packets/Handler/Skill/GCInitSkillHandler.h"
#include "Packets/Skill/CSkillList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInitSkill : public ServerPacket<GCInitSkill, 10276, GCInitSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Skill/GCInitSkill";
    int16_t m_nMartialLayer = 0;
    int32_t m_nSecondHeaderValue = 0;
    CSkillList m_skills;
    COtherDataList m_others;
    // Not used by the client.
    int32_t m_nTrailingValue = 0;
    template <class V> void Fields(V& v) {
        v(m_nMartialLayer, m_nSecondHeaderValue, m_skills, m_others, m_nTrailingValue);
    }
};

class GCInitSkillFactory : public PacketFactoryT<GCInitSkill, 7068> {};

} // namespace Packets
