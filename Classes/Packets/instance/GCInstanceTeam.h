#pragma once
// A party captain asks the party into a dungeon: every member confirms.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceTeam : public ServerPacket<GCInstanceTeam, 10704, GCInstanceTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceTeam";
    int32_t m_nInstanceModelID = 0;
    // 1 to 3.
    uint8_t m_nDifficulty = 0;
    // The map whose resources are checked when the member confirms.
    int32_t m_nMapID = 0;
    template <class V> void Fields(V& v) { v(m_nInstanceModelID, m_nDifficulty, m_nMapID); }
};

class GCInstanceTeamFactory : public PacketFactoryT<GCInstanceTeam, 9> {};

} // namespace Packets
