#pragma once
// Asks for the own guild's recruitment conditions. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionRecruitCondition;
class CGFactionRecruitConditionHandler : public ClientPacketHandler<CGFactionRecruitCondition> {};

class CGFactionRecruitCondition
    : public TwoWayPacket<CGFactionRecruitCondition, 51211, CGFactionRecruitConditionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionRecruitCondition";
    template <class V> void Fields(V&) {}
};

class CGFactionRecruitConditionFactory : public PacketFactoryT<CGFactionRecruitCondition, 0> {};

} // namespace Packets
