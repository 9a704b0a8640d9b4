/*
 * Carries a type byte, a page size and a page number to request part of the guild list.
 */
#pragma once
// Asks for a page of the guild list.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionList;
class CGFactionListHandler : public ClientPacketHandler<CGFactionList> {};

class CGFactionList : public TwoWayPacket<CGFactionList, 51031, CGFactionListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionList";
    uint8_t m_nType = 0;
    int16_t m_nPageSize = 0;
    // From 1.
    int16_t m_nPage = 0;
    // The type comes first, unlike in CGFactionContributionList.
    template <class V> void Fields(V& v) { v(m_nType, m_nPageSize, m_nPage); }
};

// 5 is 1 + 2 + 2 bytes.
class CGFactionListFactory : public PacketFactoryT<CGFactionList, 5> {};

} // namespace Packets
