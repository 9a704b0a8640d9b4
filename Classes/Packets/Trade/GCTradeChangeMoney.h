/*
 * Brings a player id, which tells the two sides apart, and both amounts together, unlike
 * CGTradePutInMoney, which carries one kind per message.
 */
#pragma once
// The money one side of the trade offers now.
#include <cstdint>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTradeChangeMoney : public TwoWayPacket<GCTradeChangeMoney, 10844, GCTradeChangeMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCTradeChangeMoney";
    int32_t m_nPlayerID = 0;
    int32_t m_nCopper = 0;
    int32_t m_nYuanbao = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nCopper, m_nYuanbao); }
};

// 12 matches the three int32_t fields, 4 bytes each.
class GCTradeChangeMoneyFactory : public PacketFactoryT<GCTradeChangeMoney, 12> {};

} // namespace Packets
