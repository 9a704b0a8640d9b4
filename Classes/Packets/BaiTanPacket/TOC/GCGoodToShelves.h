#pragma once
// A bag item went on the own stall: its stall cell, goods, count and prices.
#include <cstdint>

#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGoodToShelves : public ServerPacket<GCGoodToShelves, 13002, GCGoodToShelvesHandler_13002> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOC/GCGoodToShelves";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nCount = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    template <class V> void Fields(V& v) {
        v(m_nIndex, m_nGoodsID, m_nCount, m_nCash, m_nGameGold, m_nQuality, m_nBinding);
    }
};

class GCGoodToShelvesFactory : public PacketFactoryT<GCGoodToShelves, 20> {};

} // namespace Packets
