#pragma once
// Asks the shop for its quick-buy offer of a goods item; the answer opens the
// buy dialog.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGShopItemInfo;
class CGShopItemInfoHandler : public ClientPacketHandler<CGShopItemInfo> {};

class CGShopItemInfo : public ClientPacket<CGShopItemInfo, 12107, CGShopItemInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/CGShopItemInfo";
    int32_t m_nGoodsID = 0;
    // Every sender puts 0.
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nFlag); }
};

class CGShopItemInfoFactory : public PacketFactoryT<CGShopItemInfo, 5> {};

} // namespace Packets
