#pragma once
// The banner window's content: the guild's banner and the banners planted on maps.
#include "Packets/Faction/BHFlagItemList.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionFlagUI : public ServerPacket<GCFactionFlagUI, 51080, GCFactionFlagUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionFlagUI";
    BHFlagDB m_flagDB;
    BHFlagItemList m_list;
    template <class V> void Fields(V& v) { v(m_flagDB, m_list); }
};

class GCFactionFlagUIFactory
    : public PacketFactoryT<GCFactionFlagUI, 4 + BHFlagDB::GetMaxSize() + BHFlagItemList::GetMaxSize() - 4> {
};

} // namespace Packets
