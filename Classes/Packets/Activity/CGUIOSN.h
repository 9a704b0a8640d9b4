#pragma once
// Asks for the open-server notice; the body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGUIOSN;
class CGUIOSNHandler : public ClientPacketHandler<CGUIOSN> {};

class CGUIOSN : public ClientPacket<CGUIOSN, 51721, CGUIOSNHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGUIOSN";
    template <class V> void Fields(V&) {}
};

class CGUIOSNFactory : public PacketFactoryT<CGUIOSN, 0> {};

} // namespace Packets
