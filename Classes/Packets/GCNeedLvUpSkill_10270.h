#pragma once
// A learned skill that can now be levelled up.
#include <cstdint>

#include "Packets/Handler/GCNeedLvUpSkill_10270Handler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCNeedLvUpSkill_10270
    : public ServerPacket<GCNeedLvUpSkill_10270, 10270, GCNeedLvUpSkill_10270Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCNeedLvUpSkill_10270";
    int32_t m_nSkillID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID); }
};

class GCNeedLvUpSkill_10270Factory : public PacketFactoryT<GCNeedLvUpSkill_10270, 4> {};

} // namespace Packets
