#pragma once
// The city war's daily award.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionWarLookDailyAward
    : public ServerPacket<GCFactionWarLookDailyAward, 51176, GCFactionWarLookDailyAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarLookDailyAward";
    // The own guild post, which the award window shows.
    uint8_t m_nFlag1 = 0;
    uint8_t m_nFlag2 = 0;
    FactionWarDailyAward m_award;
    template <class V> void Fields(V& v) { v(m_nFlag1, m_nFlag2, m_award); }
};

class GCFactionWarLookDailyAwardFactory
    : public PacketFactoryT<GCFactionWarLookDailyAward, 2 + FactionWarDailyAward::GetMaxSize()> {};

} // namespace Packets
