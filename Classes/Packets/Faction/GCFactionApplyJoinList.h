/*
 * Brings the pending applications as one list object and leaves its layout to that list.
 */
#pragma once
// The applications to join the own guild, at most 512.
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionApplyJoinList
    : public ServerPacket<GCFactionApplyJoinList, 51182, GCFactionApplyJoinListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionApplyJoinList";
    FactionApplyJoinPlayerList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// The limit comes from the list type, so it follows changes there; as a template argument,
// GetMaxSize() must be a constant expression.
class GCFactionApplyJoinListFactory
    : public PacketFactoryT<GCFactionApplyJoinList, FactionApplyJoinPlayerList::GetMaxSize()> {};

} // namespace Packets
