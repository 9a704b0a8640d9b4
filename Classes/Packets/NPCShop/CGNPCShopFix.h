#pragma once
// Asks an NPC for a repair.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGNPCShopFix;
class CGNPCShopFixHandler : public ClientPacketHandler<CGNPCShopFix> {};

class CGNPCShopFix : public ClientPacket<CGNPCShopFix, 50223, CGNPCShopFixHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/CGNPCShopFix";
    // The kind byte comes before the NPC id.
    uint8_t m_nKind = 0;
    int32_t m_nNPCID = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nNPCID); }
};

class CGNPCShopFixFactory : public PacketFactoryT<CGNPCShopFix, 5> {};

} // namespace Packets
