#pragma once
// One side's complete offer of goods; an empty list means that side offers none.
#include <cstdint>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/TradeData.h"

namespace Packets {

class GCTradeChangeGoods : public ServerPacket<GCTradeChangeGoods, 10842, GCTradeChangeGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCTradeChangeGoods";
    int32_t m_nPlayerID = 0;
    CTradeGoodsList m_goods;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_goods); }
};

class GCTradeChangeGoodsFactory : public PacketFactoryT<GCTradeChangeGoods, 110> {};

} // namespace Packets
