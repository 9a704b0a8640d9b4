#pragma once
// The server announces an attack: the skill, its level, the attacker and
// every target. A result other than 1 carries one more byte and nothing else.
#include <cstdint>

#include "Packets/Handler/Player/GCPlayerAttackDoneHandler.h"
#include "Packets/Player/CAttackList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerAttackDone : public ServerPacket<GCPlayerAttackDone, 10086, GCPlayerAttackDoneHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCPlayerAttackDone";
    char m_nResult = 0;
    int32_t m_nSkillID = 0;
    int16_t m_nSkillLevel = 0;
    char m_nAttackerKind = 0;
    int32_t m_nAttackerID = 0;
    CAttackList m_targets;
    // The byte after a result other than 1; not used.
    char m_nUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult == 1)
            v(m_nSkillID, m_nSkillLevel, m_nAttackerKind, m_nAttackerID, m_targets);
        else
            v(m_nUnused);
    }
};

class GCPlayerAttackDoneFactory : public PacketFactoryT<GCPlayerAttackDone, 513> {};

} // namespace Packets
