/*
 * Defines request 50131, whose body is a 32-bit id followed by a 16-bit value.
 */
#pragma once
// Asks for the information of an NPC-shop item.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGNPCShopItemInfo;
class CGNPCShopItemInfoHandler : public ClientPacketHandler<CGNPCShopItemInfo> {};

class CGNPCShopItemInfo : public ClientPacket<CGNPCShopItemInfo, 50131, CGNPCShopItemInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/CGNPCShopItemInfo";
    int32_t m_nId = 0;
    int16_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nId, m_nValue); }
};

// The 6 sums the field widths, 4 + 2; sizeof would not do, since alignment can pad the object.
class CGNPCShopItemInfoFactory : public PacketFactoryT<CGNPCShopItemInfo, 6> {};

} // namespace Packets
