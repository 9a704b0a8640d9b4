/*
 * Leaves the whole layout to FactionRecommendList and adds no field of its own around it.
 */
#pragma once
// The recommended guilds, at most three.
#include "Packets/Faction/FactionRecommendList.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionRecommend : public ServerPacket<GCFactionRecommend, 51272, GCFactionRecommendHandler_51272> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionRecommend";
    FactionRecommendList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// A fixed number, not taken from the list type, so a longer list or entry means changing it by
// hand.
class GCFactionRecommendFactory : public PacketFactoryT<GCFactionRecommend, 829> {};

} // namespace Packets
