#pragma once
// The server asks the client to confirm the single decomposition it was sent;
// the three confirmation messages differ only in what the server wants said.
#include "Packets/Handler/Item/GCItemResolveBoxHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemResolveBox3 : public ServerPacket<GCItemResolveBox3, 50154, GCItemResolveBox3Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemResolveBox3";
    template <class V> void Fields(V&) {}
};

class GCItemResolveBox3Factory : public PacketFactoryT<GCItemResolveBox3, 0> {};

} // namespace Packets
