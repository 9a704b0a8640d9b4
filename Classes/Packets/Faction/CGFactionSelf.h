/*
 * Carries a type byte, a page size and a page number to request part of the own member list.
 */
#pragma once
// Asks for a page of the own guild's members.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionSelf;
class CGFactionSelfHandler : public ClientPacketHandler<CGFactionSelf> {};

class CGFactionSelf : public TwoWayPacket<CGFactionSelf, 51035, CGFactionSelfHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionSelf";
    uint8_t m_nType = 0;
    int16_t m_nPageSize = 0;
    // From 1.
    int16_t m_nPage = 0;
    // Same layout as CGFactionList; only the packet id differs.
    template <class V> void Fields(V& v) { v(m_nType, m_nPageSize, m_nPage); }
};

// 5 is 1 + 2 + 2 bytes.
class CGFactionSelfFactory : public PacketFactoryT<CGFactionSelf, 5> {};

} // namespace Packets
