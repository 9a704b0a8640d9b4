#pragma once
// Asks for the assistant's recommendations; the body is empty. The client
// registers it but has no caller for it: the server sends the need rows on
// its own.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHelperNeedReq;
class CGHelperNeedReqHandler : public ClientPacketHandler<CGHelperNeedReq> {};

class CGHelperNeedReq : public ClientPacket<CGHelperNeedReq, 40037, CGHelperNeedReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/CGHelperNeedReq";
    template <class V> void Fields(V&) {}
};

class CGHelperNeedFactory : public PacketFactoryT<CGHelperNeedReq, 0> {};

} // namespace Packets
