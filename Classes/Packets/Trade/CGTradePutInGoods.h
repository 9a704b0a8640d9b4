#pragma once
// Asks to put a bag item into a trade slot.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTradePutInGoods;
class CGTradePutInGoodsHandler : public ClientPacketHandler<CGTradePutInGoods> {};

class CGTradePutInGoods : public TwoWayPacket<CGTradePutInGoods, 10841, CGTradePutInGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGTradePutInGoods";
    // The item's bag cell.
    int16_t m_nCell = 0;
    // The trade slot 1 to 5.
    int16_t m_nSlot = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nSlot); }
};

class CGTradePutInGoodsFactory : public PacketFactoryT<CGTradePutInGoods, 4> {};

} // namespace Packets
