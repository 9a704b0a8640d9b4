/*
 * Sends a kind byte and then the amount, so each message covers one kind and offering both takes
 * two.
 */
#pragma once
// Offers an amount of one kind of money.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTradePutInMoney;
class CGTradePutInMoneyHandler : public ClientPacketHandler<CGTradePutInMoney> {};

class CGTradePutInMoney : public TwoWayPacket<CGTradePutInMoney, 10843, CGTradePutInMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/CGTradePutInMoney";
    // 1 copper, 2 yuanbao.
    uint8_t m_nKind = 0;
    // Counted in the kind above: 300 copper goes out as kind 1, amount 300.
    int32_t m_nAmount = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nAmount); }
};

class CGTradePutInMoneyFactory : public PacketFactoryT<CGTradePutInMoney, 5> {};

} // namespace Packets
