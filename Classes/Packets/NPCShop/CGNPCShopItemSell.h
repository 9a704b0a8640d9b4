#pragma once
// Sells a bag item to an NPC.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGNPCShopItemSell;
class CGNPCShopItemSellHandler : public ClientPacketHandler<CGNPCShopItemSell> {};

class CGNPCShopItemSell : public ClientPacket<CGNPCShopItemSell, 10883, CGNPCShopItemSellHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/CGNPCShopItemSell";
    int32_t m_nNPCID = 0;
    int32_t m_nItemID = 0;
    int32_t m_nCount = 0;
    // The bag cell, after the three ints.
    int16_t m_nCell = 0;
    template <class V> void Fields(V& v) { v(m_nNPCID, m_nItemID, m_nCount, m_nCell); }
};

class CGNPCShopItemSellFactory : public PacketFactoryT<CGNPCShopItemSell, 14> {};

} // namespace Packets
