#pragma once
// A city-war banner comes into view: the body of a monster coming into view,
// then the value the banner keeps and its countdown.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "Packets/Monster/GCMonsterIntoView.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionFlagSynchro : public ServerPacket<GCFactionFlagSynchro, 10036, GCFactionFlagSynchroHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionFlagSynchro";
    // Its name is the holding guild's, shown on the banner.
    GCMonsterIntoView m_monster;
    int32_t m_nValue1 = 0;
    // Seconds of the banner's countdown.
    int32_t m_nLeftTime = 0;
    template <class V> void Fields(V& v) { v(m_monster, m_nValue1, m_nLeftTime); }
};

class GCFactionFlagSynchroFactory : public PacketFactoryT<GCFactionFlagSynchro, 763> {};

} // namespace Packets
