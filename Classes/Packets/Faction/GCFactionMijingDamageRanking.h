#pragma once
// The secret realm's damage ranking and the own place in it.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionMijingDamageRanking
    : public ServerPacket<GCFactionMijingDamageRanking, 85398, GCFactionMijingDamageRankingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingDamageRanking";
    // The own rank.
    int16_t m_nValue1 = 0;
    // The own damage.
    double m_dValue1 = 0;
    FactionMijingDamageRankingList m_list;
    template <class V> void Fields(V& v) { v(m_nValue1, m_dValue1, m_list); }
};

class GCFactionMijingDamageRankingFactory
    : public PacketFactoryT<GCFactionMijingDamageRanking, 10 + FactionMijingDamageRankingList::GetMaxSize()> {
};

} // namespace Packets
