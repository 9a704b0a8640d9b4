#pragma once
// Claims the first-recharge gift block the player picked, counted from 1.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRechargeFristGet;
class CGRechargeFristGetHandler : public ClientPacketHandler<CGRechargeFristGet> {};

class CGRechargeFristGet : public ClientPacket<CGRechargeFristGet, 57103, CGRechargeFristGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGRechargeFristGet";
    uint8_t m_nChoice = 0;
    template <class V> void Fields(V& v) { v(m_nChoice); }
};

class CGRechargeFristGetFactory : public PacketFactoryT<CGRechargeFristGet, 1> {};

} // namespace Packets
