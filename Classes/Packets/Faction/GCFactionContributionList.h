/*
 * Joins the position of the page to the entries on it, with further numbers before and after the
 * list.
 */
#pragma once
// One page of the contribution list.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionContributionList
    : public ServerPacket<GCFactionContributionList, 51082, GCFactionContributionListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionContributionList";
    int16_t m_nValue1 = 0;
    // From 1.
    int16_t m_nPage = 0;
    int16_t m_nPageCount = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    FactionPlayerContributionList m_list;
    // Follows the list on the wire, so where it starts depends on how many bytes the list took.
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nPage, m_nPageCount, m_nValue2, m_nValue3, m_list, m_nValue4);
    }
};

// The numbers take 3 * 2 + 3 * 4 = 18, m_nValue4 included; the list adds its own maximum.
class GCFactionContributionListFactory
    : public PacketFactoryT<GCFactionContributionList, 18 + FactionPlayerContributionList::GetMaxSize()> {};

} // namespace Packets
