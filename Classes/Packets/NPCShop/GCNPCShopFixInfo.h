#pragma once
// An NPC's repair information; the client changes nothing on it.
#include <cstdint>

#include "Packets/Handler/NPCShop/NPCShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCNPCShopFixInfo : public ServerPacket<GCNPCShopFixInfo, 50222, GCNPCShopFixInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/GCNPCShopFixInfo";
    // Not read by the client.
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2); }
};

class GCNPCShopFixInfoFactory : public PacketFactoryT<GCNPCShopFixInfo, 8> {};

} // namespace Packets
