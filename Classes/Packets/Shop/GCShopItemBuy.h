#pragma once
// The shop's answer to a purchase: 1 when bought; a refusal carries the
// server's text. Windows that wait for a purchase listen for its packet event.
#include <cstdint>

#include "Packets/Handler/Shop/GCShopItemBuyHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCShopItemBuy : public ServerPacket<GCShopItemBuy, 12104, GCShopItemBuyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCShopItemBuy";
    static constexpr uint8_t RESULT_BOUGHT = 1;
    // Not read by the client.
    int32_t m_nValue = 0;
    uint8_t m_nResult = 0;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nValue, m_nResult);
        if (m_nResult == 0)
            v(m_error);
    }
};

class GCShopItemBuyFactory : public PacketFactoryT<GCShopItemBuy, 2048> {};

} // namespace Packets
