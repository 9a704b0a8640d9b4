/*
 * Delivers two 32-bit values from the server to GCGetGoodsHandler, visited in declaration order.
 */
#pragma once
// Goods received; the client keeps nothing of it.
#include <cstdint>

#include "Packets/Handler/Goods/GCGetGoodsHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGetGoods : public ServerPacket<GCGetGoods, 11212, GCGetGoodsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCGetGoods";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2); }
};

// Two int32_t fields make 8 bytes; a further field has to be added here as well.
class GCGetGoodsFactory : public PacketFactoryT<GCGetGoods, 8> {};

} // namespace Packets
