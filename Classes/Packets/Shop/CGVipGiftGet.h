#pragma once
// Claims the waiting VIP gift.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGVipGiftGet;
class CGVipGiftGetHandler : public ClientPacketHandler<CGVipGiftGet> {};

class CGVipGiftGet : public ClientPacket<CGVipGiftGet, 58005, CGVipGiftGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/CGVipGiftGet";
    // 1 from the VIP gift tip, 2 from the recharge window.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGVipGiftGetFactory : public PacketFactoryT<CGVipGiftGet, 1> {};

} // namespace Packets
