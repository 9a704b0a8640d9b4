#pragma once
// The tower's damage ranking with the own rank and damage. The first value
// is read and not passed on.
#include <cstdint>

#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "Packets/Handler/ActivityScene/ZhenmotaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCZhenmotaDamageRanking
    : public ServerPacket<GCZhenmotaDamageRanking, 85390, GCZhenmotaDamageRankingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/GCZhenmotaDamageRanking";
    int16_t m_nValue = 0;
    ZhenmotaDamageRankingList m_list;
    int16_t m_nMyRank = 0;
    double m_dMyDamage = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_list, m_nMyRank, m_dMyDamage); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCZhenmotaDamageRankingFactory : public PacketFactoryT<GCZhenmotaDamageRanking, 51200> {};

} // namespace Packets
