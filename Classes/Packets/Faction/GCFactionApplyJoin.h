/*
 * Brings one applicant's id, name, level, job, head and power, handled by
 * GCFactionApplyJoinHandler.
 */
#pragma once
// A player asks to join the own guild.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionApplyJoin : public TwoWayPacket<GCFactionApplyJoin, 51040, GCFactionApplyJoinHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionApplyJoin";
    int32_t m_nPlayerID = 0;
    std::string m_strPlayerName;
    int16_t m_nPlayerLv = 0;
    uint8_t m_nJob = 0;
    uint8_t m_nHeadID = 0;
    // Divine power.
    int32_t m_nShentong = 0;
    // The name is the only variable-length field, so every field after it shifts with its length.
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strPlayerName, m_nPlayerLv, m_nJob, m_nHeadID, m_nShentong);
    }
};

// 270 is 12 bytes of numbers plus 258 for the name.
class GCFactionApplyJoinFactory : public PacketFactoryT<GCFactionApplyJoin, 270> {};

} // namespace Packets
