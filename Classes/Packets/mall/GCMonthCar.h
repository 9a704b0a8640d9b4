#pragma once
// The monthly card's state: owned, amount, days left, claimed today, tip figure.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonthCar : public ServerPacket<GCMonthCar, 50532, GCMonthCarHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/GCMonthCar";
    uint8_t m_nOwned = 0;
    int32_t m_nAmount = 0;
    int32_t m_nDaysLeft = 0;
    uint8_t m_nClaimed = 0;
    int32_t m_nTip = 0;
    template <class V> void Fields(V& v) { v(m_nOwned, m_nAmount, m_nDaysLeft, m_nClaimed, m_nTip); }
};

class GCMonthCarFactory : public PacketFactoryT<GCMonthCar, 14> {};

} // namespace Packets
