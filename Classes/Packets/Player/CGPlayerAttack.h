#pragma once
// The own player asks the server to attack its enemy with a skill.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPlayerAttack;
class CGPlayerAttackHandler : public ClientPacketHandler<CGPlayerAttack> {};

class CGPlayerAttack : public ClientPacket<CGPlayerAttack, 10083, CGPlayerAttackHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/CGPlayerAttack";
    int32_t m_nSkillID = 0;
    // 1 player, 2 monster.
    char m_nTargetKind = 0;
    int32_t m_nTargetID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID, m_nTargetKind, m_nTargetID); }
};

class CGPlayerAttackFactory : public PacketFactoryT<CGPlayerAttack, 9> {};

} // namespace Packets
