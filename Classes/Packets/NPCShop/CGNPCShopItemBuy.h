/*
 * Defines a purchase request of three 32-bit values, written in the order NPC, goods, count.
 */
#pragma once
// Buys goods from an NPC's list.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGNPCShopItemBuy;
class CGNPCShopItemBuyHandler : public ClientPacketHandler<CGNPCShopItemBuy> {};

class CGNPCShopItemBuy : public ClientPacket<CGNPCShopItemBuy, 10881, CGNPCShopItemBuyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/CGNPCShopItemBuy";
    int32_t m_nNPCID = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nCount = 0;
    // This order is the wire order, so swapping two arguments would still compile but change the
    // message.
    template <class V> void Fields(V& v) { v(m_nNPCID, m_nGoodsID, m_nCount); }
};

class CGNPCShopItemBuyFactory : public PacketFactoryT<CGNPCShopItemBuy, 12> {};

} // namespace Packets
