#pragma once
// Changes the prices of an own stall cell.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGModifyTanWeiPrice;
class CGModifyTanWeiPriceHandler : public ClientPacketHandler<CGModifyTanWeiPrice> {};

class CGModifyTanWeiPrice : public ClientPacket<CGModifyTanWeiPrice, 13021, CGModifyTanWeiPriceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGModifyTanWeiPrice";
    // The stall cell, 2000 to 2011.
    int16_t m_nIndex = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nCash, m_nGameGold); }
};

} // namespace Packets
