#pragma once
// Asks for the couple window's data; the answer opens it. No body.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGMarriageUIReq;
class CGMarriageUIHandler : public ClientPacketHandler<CGMarriageUIReq> {};

class CGMarriageUIReq : public ClientPacket<CGMarriageUIReq, 52311, CGMarriageUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/CGMarriageUIReq";
    template <class V> void Fields(V&) {}
};

class CGMarriageUIFactory : public PacketFactoryT<CGMarriageUIReq, 0> {};

} // namespace Packets
