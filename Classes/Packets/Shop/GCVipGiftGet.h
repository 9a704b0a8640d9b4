#pragma once
// The answer to a VIP gift claim.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCVipGiftGet : public ServerPacket<GCVipGiftGet, 58010, GCVipGiftGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCVipGiftGet";
    // 1: claimed.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCVipGiftGetFactory : public PacketFactoryT<GCVipGiftGet, 1> {};

} // namespace Packets
