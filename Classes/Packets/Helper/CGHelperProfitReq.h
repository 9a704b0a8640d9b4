#pragma once
// Asks for the assistant's profit page; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHelperProfitReq;
class CGHelperProfitReqHandler : public ClientPacketHandler<CGHelperProfitReq> {};

class CGHelperProfitReq : public ClientPacket<CGHelperProfitReq, 40031, CGHelperProfitReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/CGHelperProfitReq";
    template <class V> void Fields(V&) {}
};

class CGHelperProfitFactory : public PacketFactoryT<CGHelperProfitReq, 0> {};

} // namespace Packets
