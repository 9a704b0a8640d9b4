/*
 * Carries a single type byte from the client, with the packet, its handler and its factory tied
 * together through templates.
 */
#pragma once
// Asks for the monthly card's page.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler's base names the packet and the packet's base names the
// handler.
class CGMonthCar;
class CGMonthCarHandler : public ClientPacketHandler<CGMonthCar> {};

class CGMonthCar : public ClientPacket<CGMonthCar, 50531, CGMonthCarHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGMonthCar";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

class CGMonthCarFactory : public PacketFactoryT<CGMonthCar, 1> {};

} // namespace Packets
