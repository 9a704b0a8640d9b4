#pragma once
// Asks for the owned treasures; the client waits for the server's list instead.
// The body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaListReq;
class CGCimeliaListReqHandler : public ClientPacketHandler<CGCimeliaListReq> {};

class CGCimeliaListReq : public ClientPacket<CGCimeliaListReq, 60717, CGCimeliaListReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaListReq";
    template <class V> void Fields(V&) {}
};

class CGCimeliaListFactory : public PacketFactoryT<CGCimeliaListReq, 0> {};

} // namespace Packets
