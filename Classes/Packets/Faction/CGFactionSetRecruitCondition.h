#pragma once
// Sets the own guild's recruitment conditions.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionSetRecruitCondition;
class CGFactionSetRecruitConditionHandler : public ClientPacketHandler<CGFactionSetRecruitCondition> {};

class CGFactionSetRecruitCondition
    : public TwoWayPacket<CGFactionSetRecruitCondition, 51215, CGFactionSetRecruitConditionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionSetRecruitCondition";
    // 0 while recruiting is open.
    uint8_t m_nRecruitClosed = 0;
    int32_t m_nLvLimit = 0;
    std::string m_strText;
    // Non-zero: applications are accepted at once.
    uint8_t m_nAutoRecruit = 0;
    template <class V> void Fields(V& v) { v(m_nRecruitClosed, m_nLvLimit, m_strText, m_nAutoRecruit); }
};

class CGFactionSetRecruitConditionFactory : public PacketFactoryT<CGFactionSetRecruitCondition, 264> {};

} // namespace Packets
