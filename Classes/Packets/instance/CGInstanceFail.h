#pragma once
// Gives up the failed dungeon run; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceFail;
class CGInstanceFailHandler : public ClientPacketHandler<CGInstanceFail> {};

class CGInstanceFail : public ClientPacket<CGInstanceFail, 10739, CGInstanceFailHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceFail";
    template <class V> void Fields(V&) {}
};

class CGInstanceFailFactory : public PacketFactoryT<CGInstanceFail, 0> {};

} // namespace Packets
