#pragma once
// The end of a trade: on success what was exchanged (read, not used), on
// failure the reason shown to the player.
#include <cstdint>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/TradeData.h"

namespace Packets {

struct CTradeResultGoods {
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2); }
};

struct CTradeResultGoodsList : TradeRecordList<CTradeResultGoods, CTradeResultGoodsList> {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCTradeResult";
    using CTradeResultGoods = Packets::CTradeResultGoods;
};

class GCTradeResult : public ServerPacket<GCTradeResult, 10840, GCTradeResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCTradeResult";
    // Non-zero on success.
    uint8_t m_nSuccess = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    CTradeResultGoodsList m_goods;
    InterUTF m_reason;
    template <class V> void Fields(V& v) {
        v(m_nSuccess);
        if (m_nSuccess)
            v(m_nValue1, m_nValue2, m_nValue3, m_goods);
        else
            v(m_reason);
    }
};

class GCTradeResultFactory : public PacketFactoryT<GCTradeResult, 315> {};

} // namespace Packets
