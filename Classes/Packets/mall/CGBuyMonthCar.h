#pragma once
// Buys or renews the monthly card; the byte is always 1.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGBuyMonthCar;
class CGBuyMonthCarHandler : public ClientPacketHandler<CGBuyMonthCar> {};

class CGBuyMonthCar : public ClientPacket<CGBuyMonthCar, 50533, CGBuyMonthCarHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGBuyMonthCar";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

class CGBuyMonthCarFactory : public PacketFactoryT<CGBuyMonthCar, 1> {};

} // namespace Packets
