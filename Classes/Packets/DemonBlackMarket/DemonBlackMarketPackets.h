#pragma once
// The demon black market's messages: the market data request, a trade of
// one offer row, the new-offers request and the market update answering
// each of them.
#include <cstdint>

#include "Packets/Handler/DemonBlackMarket/DemonBlackMarketHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// Asks for the market data.
class CGDemonBlackMarketUI;
class CGDemonBlackMarketUIHandler_85061 : public ClientPacketHandler<CGDemonBlackMarketUI> {};
class CGDemonBlackMarketUI
    : public ClientPacket<CGDemonBlackMarketUI, 85061, CGDemonBlackMarketUIHandler_85061> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGDemonBlackMarketUI";
    template <class V> void Fields(V&) {}
};
class CGDemonBlackMarketUIFactory : public PacketFactoryT<CGDemonBlackMarketUI, 0> {};

// Trades the offer of one row (0..3).
class CGDemonBlackMarketExchange;
class CGDemonBlackMarketExchangeHandler_85065 : public ClientPacketHandler<CGDemonBlackMarketExchange> {};
class CGDemonBlackMarketExchange
    : public ClientPacket<CGDemonBlackMarketExchange, 85065, CGDemonBlackMarketExchangeHandler_85065> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGDemonBlackMarketExchange";
    uint8_t m_nRow = 0;
    template <class V> void Fields(V& v) { v(m_nRow); }
};
class CGDemonBlackMarketExchangeFactory : public PacketFactoryT<CGDemonBlackMarketExchange, 1> {};

// Asks for new offers.
class CGYDHSRef;
class CGYDHSRefHandler : public ClientPacketHandler<CGYDHSRef> {};
class CGYDHSRef : public ClientPacket<CGYDHSRef, 85067, CGYDHSRefHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGYDHSRef";
    template <class V> void Fields(V&) {}
};
class CGYDHSRefFactory : public PacketFactoryT<CGYDHSRef, 0> {};

// One item entry of an offer as sent.
struct DemonItem {
    uint8_t m_nCount = 0;
    int32_t m_nGoodsID = 0;
    template <class V> void Fields(V& v) { v(m_nCount, m_nGoodsID); }
};

// The market data. A first byte of 0 carries nothing: the four bytes after
// it are skipped and the stored market stays.
class GCDemonBlackMarketUpdate
    : public ServerPacket<GCDemonBlackMarketUpdate, 85066, GCDemonBlackMarketUpdateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCDemonBlackMarketUpdate";
    static constexpr int MAX_ITEMS = 255;
    uint8_t m_nValid = 0;
    uint8_t m_nTier = 0;
    uint8_t m_nProgress = 0;
    uint8_t m_nItemCount = 0;
    DemonItem m_items[MAX_ITEMS];
    int16_t m_nCount1 = 0;
    int16_t m_nCount2 = 0;
    int32_t m_nSkipped = 0;
    template <class V> void Fields(V& v) {
        v(m_nValid);
        if (!m_nValid) {
            v(m_nSkipped);
            return;
        }
        v(m_nTier, m_nProgress, m_nItemCount);
        for (int i = 0; i < m_nItemCount; ++i)
            v(m_items[i]);
        v(m_nCount1, m_nCount2);
    }
};
class GCDemonBlackMarketUpdateFactory : public PacketFactoryT<GCDemonBlackMarketUpdate, 8 + 5 * 255> {};

} // namespace Packets
