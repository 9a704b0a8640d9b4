#pragma once
// Puts a bag item on the own stall at a cash and a gold price.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGoodToShelves;
class CGGoodToShelvesHandler : public ClientPacketHandler<CGGoodToShelves> {};

class CGGoodToShelves : public ClientPacket<CGGoodToShelves, 13001, CGGoodToShelvesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGGoodToShelves";
    // The bag cell of the item.
    int16_t m_nIndex = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nCash, m_nGameGold); }
};

} // namespace Packets
