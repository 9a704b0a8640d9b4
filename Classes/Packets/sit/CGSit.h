#pragma once
// Asks the server to end the meditation and, with it, the session; the body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSit;
class CGSitHandler : public ClientPacketHandler<CGSit> {};

class CGSit : public ClientPacket<CGSit, 50587, CGSitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/CGSit";
    template <class V> void Fields(V&) {}
};

class CGSitFactory : public PacketFactoryT<CGSit, 0> {};

} // namespace Packets
