#pragma once
// The quick-buy offer of one goods item; it opens the quick-buy dialog.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCShopItemInfo : public ServerPacket<GCShopItemInfo, 12108, GCShopItemInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCShopItemInfo";
    int32_t m_nShopItemID = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nPrice = 0;
    // 0: the dialog's own largest count.
    int32_t m_nMaxCount = 0;
    // Not used by the client.
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nShopItemID, m_nGoodsID, m_nPrice, m_nMaxCount, m_nValue); }
};

class GCShopItemInfoFactory : public PacketFactoryT<GCShopItemInfo, 20> {};

} // namespace Packets
