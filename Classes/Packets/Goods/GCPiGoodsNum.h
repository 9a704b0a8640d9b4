#pragma once
// The goods counts asked for with CGPiGoodsNum, under the query kind asked.
#include <cstdint>

#include "Packets/Goods/GoodsIdList.h"
#include "Packets/Handler/Goods/GCPiGoodsNumHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPiGoodsNum : public ServerPacket<GCPiGoodsNum, 10072, GCPiGoodsNumHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCPiGoodsNum";
    int32_t m_nKind = 0;
    GoodsNumList m_list;
    template <class V> void Fields(V& v) { v(m_nKind, m_list); }
};

// As many records as one frame holds.
class GCPiGoodsNumFactory : public PacketFactoryT<GCPiGoodsNum, 8 + 16 * 3199> {};

} // namespace Packets
