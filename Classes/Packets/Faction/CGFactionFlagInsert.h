#pragma once
// Plants the guild banner on the banner base of that monster id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionFlagInsert;
class CGFactionFlagInsertHandler : public ClientPacketHandler<CGFactionFlagInsert> {};

class CGFactionFlagInsert : public TwoWayPacket<CGFactionFlagInsert, 51095, CGFactionFlagInsertHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionFlagInsert";
    int32_t m_nMonsterID = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID); }
};

} // namespace Packets
