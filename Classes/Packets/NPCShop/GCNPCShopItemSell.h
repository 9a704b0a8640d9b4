#pragma once
// The NPC shop's answer to a sale.
#include <cstdint>

#include "Packets/Handler/NPCShop/NPCShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCNPCShopItemSell : public ServerPacket<GCNPCShopItemSell, 10884, GCNPCShopItemSellHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/GCNPCShopItemSell";
    // Not read by the client.
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3, m_nValue4); }
};

class GCNPCShopItemSellFactory : public PacketFactoryT<GCNPCShopItemSell, 16> {};

} // namespace Packets
