#pragma once
// The answer to a repair, with the server's text.
#include <cstdint>

#include "Packets/Handler/NPCShop/NPCShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCNPCShopFix : public ServerPacket<GCNPCShopFix, 50224, GCNPCShopFixHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/GCNPCShopFix";
    // Not read by the client.
    uint8_t m_nResult = 0;
    InterUTF m_text;
    template <class V> void Fields(V& v) { v(m_nResult, m_text); }
};

class GCNPCShopFixFactory : public PacketFactoryT<GCNPCShopFix, 262> {};

} // namespace Packets
