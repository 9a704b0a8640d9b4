#pragma once
// Leaves the current instance map; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceOff;
class CGInstanceOffHandler : public ClientPacketHandler<CGInstanceOff> {};

class CGInstanceOff : public ClientPacket<CGInstanceOff, 10725, CGInstanceOffHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceOff";
    template <class V> void Fields(V&) {}
};

class CGInstanceOffFactory : public PacketFactoryT<CGInstanceOff, 0> {};

} // namespace Packets
