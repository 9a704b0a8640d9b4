#pragma once
// Buys a count of one shop entry; the shop answers with GCShopItemBuy.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGShopItemBuy;
class CGShopItemBuyHandler : public ClientPacketHandler<CGShopItemBuy> {};

class CGShopItemBuy : public ClientPacket<CGShopItemBuy, 12103, CGShopItemBuyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/CGShopItemBuy";
    // The shop row, not the goods id.
    int32_t m_nShopID = 0;
    int16_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nShopID, m_nCount); }
};

class CGShopItemBuyFactory : public PacketFactoryT<CGShopItemBuy, 6> {};

} // namespace Packets
