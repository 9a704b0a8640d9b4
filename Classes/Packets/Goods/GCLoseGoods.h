#pragma once
// Goods given up; the guide waits for some of them.
#include <cstdint>

#include "Packets/Handler/Goods/GCLoseGoodsHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCLoseGoods : public ServerPacket<GCLoseGoods, 11214, GCLoseGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCLoseGoods";
    int32_t m_nGoodsID = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nValue); }
};

class GCLoseGoodsFactory : public PacketFactoryT<GCLoseGoods, 8> {};

} // namespace Packets
