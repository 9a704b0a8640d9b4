/*
 * Declares request 50221, whose body is one NPC id, with its empty handler and its factory.
 */
#pragma once
// Asks an NPC for its repair information.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler names the packet and the packet's base names the handler.
class CGNPCShopFixInfo;
class CGNPCShopFixInfoHandler : public ClientPacketHandler<CGNPCShopFixInfo> {};

class CGNPCShopFixInfo : public ClientPacket<CGNPCShopFixInfo, 50221, CGNPCShopFixInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NPCShop/CGNPCShopFixInfo";
    int32_t m_nNPCID = 0;
    template <class V> void Fields(V& v) { v(m_nNPCID); }
};

class CGNPCShopFixInfoFactory : public PacketFactoryT<CGNPCShopFixInfo, 4> {};

} // namespace Packets
