#pragma once
// Claims the monthly card's reward of the day; the byte is always 1.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGMonthCarGet;
class CGMonthCarGetHandler : public ClientPacketHandler<CGMonthCarGet> {};

class CGMonthCarGet : public ClientPacket<CGMonthCarGet, 50535, CGMonthCarGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGMonthCarGet";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

class CGMonthCarGetFactory : public PacketFactoryT<CGMonthCarGet, 1> {};

} // namespace Packets
