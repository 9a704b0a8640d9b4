#pragma once
// The NPC shop's answer to a purchase.
#include <cstdint>

#include "Packets/Handler/NPCShop/NPCShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCNPCShopItemBuy : public ServerPacket<GCNPCShopItemBuy, 10882, GCNPCShopItemBuyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/GCNPCShopItemBuy";
    // Not read by the client.
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3, m_nValue4); }
};

class GCNPCShopItemBuyFactory : public PacketFactoryT<GCNPCShopItemBuy, 16> {};

} // namespace Packets
