/*
 * Carries the monster id that stands for a guild-war banner as the whole body.
 */
#pragma once
// Takes the guild-war banner of that monster id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarTakeFlag;
class CGFactionWarTakeFlagHandler : public ClientPacketHandler<CGFactionWarTakeFlag> {};

class CGFactionWarTakeFlag : public TwoWayPacket<CGFactionWarTakeFlag, 61311, CGFactionWarTakeFlagHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarTakeFlag";
    int32_t m_nMonsterID = 0;
    // Same layout as CGFactionFlagInsert, which plants a banner; packet id 61311 is what makes
    // this one a taking.
    template <class V> void Fields(V& v) { v(m_nMonsterID); }
};

class CGFactionWarTakeFlagFactory : public PacketFactoryT<CGFactionWarTakeFlag, 4> {};

} // namespace Packets
