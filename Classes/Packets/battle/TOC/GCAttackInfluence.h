#pragma once
// One hit of a skill on a target; a hit with HP values carries the target's
// new and maximum HP and the flag passed to the target's hurt.
#include <cstdint>

#include "Packets/Handler/battle/GCAttackInfluenceHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAttackInfluence : public ServerPacket<GCAttackInfluence, 10148, GCAttackInfluenceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/battle/TOC/GCAttackInfluence";

    // Only result 0 carries the HP values and the flag.
    template <class V> void Fields(V& v) {
        v(m_nSkillID, m_nAttackerID, m_nAttackerKind, m_nTargetID, m_nTargetKind, m_nResult);
        if (m_nResult == 0)
            v(m_nHp, m_nMaxHp, m_bFlag);
    }

    int32_t m_nSkillID = 0;
    int32_t m_nAttackerID = 0;
    // 1 player, 2 monster, 4 magic weapon.
    uint8_t m_nAttackerKind = 0;
    int32_t m_nTargetID = 0;
    uint8_t m_nTargetKind = 0;
    // 0 a hit with HP values; 1 and 2 hits without them.
    uint8_t m_nResult = 0;
    int32_t m_nHp = -1;
    int32_t m_nMaxHp = -1;
    bool m_bFlag = false;
};

class GCAttackInfluenceFactory : public PacketFactoryT<GCAttackInfluence, 24> {};

} // namespace Packets
