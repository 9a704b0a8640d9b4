#pragma once
// Asks for the publisher-mall value; the client never sends it. The body is
// empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGZelqSel;
class CGZelqSelHandler : public ClientPacketHandler<CGZelqSel> {};

class CGZelqSel : public ClientPacket<CGZelqSel, 59113, CGZelqSelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/CGZelqSel";
    template <class V> void Fields(V&) {}
};

class CGZelqSelFactory : public PacketFactoryT<CGZelqSel, 0> {};

} // namespace Packets
