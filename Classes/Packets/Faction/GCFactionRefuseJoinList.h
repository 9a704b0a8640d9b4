/*
 * Passes the body straight to FactionRefuseJoinList; there is no page number, so the list stands
 * for itself.
 */
#pragma once
// The players whose applications to the own guild were refused.
#include "Packets/Faction/FactionRefuseJoinList.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionRefuseJoinList
    : public ServerPacket<GCFactionRefuseJoinList, 51184, GCFactionRefuseJoinListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionRefuseJoinList";
    FactionRefuseJoinList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// Allows 258 bytes for each of FACTIONREFUSEJOINLIST_MAX entries and 2 more, so raising that
// constant enlarges the packet as well.
class GCFactionRefuseJoinListFactory
    : public PacketFactoryT<GCFactionRefuseJoinList, 2 + FACTIONREFUSEJOINLIST_MAX * 258> {};

} // namespace Packets
