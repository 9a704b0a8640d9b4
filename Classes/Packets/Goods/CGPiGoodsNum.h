#pragma once
// Asks for the counts of some goods under a query kind; answered by
// GCPiGoodsNum.
#include <cstdint>

#include "Packets/Goods/GoodsIdList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPiGoodsNum;
class CGPiGoodsNumHandler : public ClientPacketHandler<CGPiGoodsNum> {};

class CGPiGoodsNum : public ClientPacket<CGPiGoodsNum, 10071, CGPiGoodsNumHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/CGPiGoodsNum";
    int32_t m_nKind = 0;
    GoodsIdList m_list;
    template <class V> void Fields(V& v) { v(m_nKind, m_list); }
};

// As many ids as one frame holds.
class CGPiGoodsNumFactory : public PacketFactoryT<CGPiGoodsNum, 8 + 4 * 12798> {};

} // namespace Packets
