/*
 * Carries a page request for guild contributions as page size, page number and a type byte, all
 * visited by one field list.
 */
#pragma once
// Asks for a page of the contribution list.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionContributionList;
class CGFactionContributionListHandler : public ClientPacketHandler<CGFactionContributionList> {};

class CGFactionContributionList
    : public TwoWayPacket<CGFactionContributionList, 51081, CGFactionContributionListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionContributionList";
    int16_t m_nPageSize = 0;
    // From 1.
    int16_t m_nPage = 0;
    uint8_t m_nType = 0;
    // This order is the body layout: the type comes last here, while CGFactionList and
    // CGFactionSelf put it first.
    template <class V> void Fields(V& v) { v(m_nPageSize, m_nPage, m_nType); }
};

// 5 is the whole body: 2 + 2 + 1 bytes.
class CGFactionContributionListFactory : public PacketFactoryT<CGFactionContributionList, 5> {};

} // namespace Packets
