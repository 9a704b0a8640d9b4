/*
 * Binds message 10506 to its handler and pairs a player id with a title list that reads its own
 * count.
 */
#pragma once
// The head titles a player now shows.
#include <cstdint>

#include "Packets/Handler/Player/GCHeadTitleHandler_10506.h"
#include "Packets/Player/CRankingList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCHeadTitle : public ServerPacket<GCHeadTitle, 10506, GCHeadTitleHandler_10506> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCHeadTitle";
    int32_t m_nPlayerID = 0;
    CRankingList m_titles;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_titles); }
};

// 55 is 4 for the id, 1 for the count and 50 titles.
class GCHeadTitleFactory : public PacketFactoryT<GCHeadTitle, 55> {};

} // namespace Packets
