#pragma once
// The costs of the next guild level and what it gives.
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionUpgradeInfo : public ServerPacket<GCFactionUpgradeInfo, 51154, GCFactionUpgradeInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionUpgradeInfo";
    FactionUpgradeInfo m_info;
    template <class V> void Fields(V& v) { v(m_info); }
};

class GCFactionUpgradeInfoFactory
    : public PacketFactoryT<GCFactionUpgradeInfo, FactionUpgradeInfo::GetMaxSize()> {};

} // namespace Packets
