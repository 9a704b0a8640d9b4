#pragma once
// Tells the server that the platform finished a recharge.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGZelqMall;
class CGZelqMallHandler : public ClientPacketHandler<CGZelqMall> {};

class CGZelqMall : public ClientPacket<CGZelqMall, 59115, CGZelqMallHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/CGZelqMall";
    template <class V> void Fields(V& v) { v(m_nValue); }

    int32_t m_nValue = 0;
};

class CGZelqMallFactory : public PacketFactoryT<CGZelqMall, 4> {};

} // namespace Packets
