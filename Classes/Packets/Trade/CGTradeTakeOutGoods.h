#pragma once
// Asks to take an offered item back out of its trade slot.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTradeTakeOutGoods;
class CGTradeTakeOutGoodsHandler : public ClientPacketHandler<CGTradeTakeOutGoods> {};

class CGTradeTakeOutGoods : public TwoWayPacket<CGTradeTakeOutGoods, 10847, CGTradeTakeOutGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGTradeTakeOutGoods";
    // The item's bag cell.
    int16_t m_nCell = 0;
    // The trade slot 1 to 5.
    int16_t m_nSlot = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nSlot); }
};

class CGTradeTakeOutGoodsFactory : public PacketFactoryT<CGTradeTakeOutGoods, 4> {};

} // namespace Packets
