/*
 * Sends two texts with numbers before, between and after them, so the position of the later fields
 * depends on the length of the texts.
 */
#pragma once
// An invitation into a guild.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionInvite : public TwoWayPacket<GCFactionInvite, 51044, GCFactionInviteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionInvite";
    int32_t m_nValue1 = 0;
    std::string m_strText1;
    int16_t m_nValue2 = 0;
    uint8_t m_nFlag1 = 0;
    int32_t m_nValue3 = 0;
    std::string m_strText2;
    uint8_t m_nFlag2 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_strText1, m_nValue2, m_nFlag1, m_nValue3, m_strText2, m_nFlag2);
    }
};

// The numbers take 4 + 2 + 1 + 4 + 1 = 12 and each text up to 258: 12 + 2 * 258 = 528.
class GCFactionInviteFactory : public PacketFactoryT<GCFactionInvite, 528> {};

} // namespace Packets
