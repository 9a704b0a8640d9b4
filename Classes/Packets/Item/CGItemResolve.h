#pragma once
// Asks the server to break one bag piece down into materials; the confirm
// byte is 0 on the player's request and 1 when answering the server's
// confirmation.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemResolve;
class CGItemResolveHandler : public ClientPacketHandler<CGItemResolve> {};

class CGItemResolve : public ClientPacket<CGItemResolve, 50143, CGItemResolveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGItemResolve";
    int16_t m_nCell = 0;
    int32_t m_nGoodsId = 0;
    uint8_t m_nConfirm = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nGoodsId, m_nConfirm); }
};

class CGItemResolveFactory : public PacketFactoryT<CGItemResolve, 7> {};

} // namespace Packets
