/*
 * Puts the page position and a row of further numbers ahead of the guild profiles, which close the
 * body.
 */
#pragma once
// One page of the guild list.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionList : public ServerPacket<GCFactionList, 51032, GCFactionListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionList";
    uint8_t m_nFlag1 = 0;
    int16_t m_nValue1 = 0;
    // From 1.
    int16_t m_nPage = 0;
    int16_t m_nPageCount = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    FactionProfileList m_list;
    // The list comes last, so the numbers before it stay at fixed positions however many guilds
    // the page holds.
    template <class V> void Fields(V& v) {
        v(m_nFlag1, m_nValue1, m_nPage, m_nPageCount, m_nValue2, m_nValue3, m_nValue4, m_nValue5, m_nValue6,
          m_list);
    }
};

// 1 + 3 * 2 + 5 * 4 = 27 for the numbers, then the list's own maximum.
class GCFactionListFactory : public PacketFactoryT<GCFactionList, 27 + FactionProfileList::GetMaxSize()> {};

} // namespace Packets
