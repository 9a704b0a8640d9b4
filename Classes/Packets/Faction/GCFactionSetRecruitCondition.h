#pragma once
// The recruitment conditions were stored. The body is empty.
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionSetRecruitCondition
    : public TwoWayPacket<GCFactionSetRecruitCondition, 51220, GCFactionSetRecruitConditionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionSetRecruitCondition";
    template <class V> void Fields(V&) {}
};

class GCFactionSetRecruitConditionFactory : public PacketFactoryT<GCFactionSetRecruitCondition, 0> {};

} // namespace Packets
