#pragma once
// Buys the goods of another player's stall cell at the prices shown.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGBuyGoodOnShelves;
class CGBuyGoodOnShelvesHandler : public ClientPacketHandler<CGBuyGoodOnShelves> {};

class CGBuyGoodOnShelves : public ClientPacket<CGBuyGoodOnShelves, 13003, CGBuyGoodOnShelvesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGBuyGoodOnShelves";
    int32_t m_nOwnerID = 0;
    // The stall cell, 2000 to 2011.
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_nIndex, m_nGoodsID, m_nCash, m_nGameGold); }
};

} // namespace Packets
