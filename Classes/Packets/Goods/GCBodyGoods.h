/*
 * Wraps a CBodyGoodList as the whole body of a server message for GCBodyGoodsHandler.
 */
#pragma once
// The worn equipment, one record per worn piece.
#include <cstdint>

#include "Packets/Goods/CBodyGoodList.h"
#include "Packets/Handler/Goods/GCBodyGoodsHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCBodyGoods : public ServerPacket<GCBodyGoods, 10040, GCBodyGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCBodyGoods";
    CBodyGoodList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// Room for a full count byte: 255 records of 4+2+1+1+1+4+7 = 20 bytes, 5101 with the count.
class GCBodyGoodsFactory : public PacketFactoryT<GCBodyGoods, 1 + 20 * 255> {};

} // namespace Packets
