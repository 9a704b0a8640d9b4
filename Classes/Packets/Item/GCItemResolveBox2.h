#pragma once
// The server asks the client to confirm the single decomposition it was sent;
// the three confirmation messages differ only in what the server wants said.
#include "Packets/Handler/Item/GCItemResolveBoxHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemResolveBox2 : public ServerPacket<GCItemResolveBox2, 50152, GCItemResolveBox2Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemResolveBox2";
    template <class V> void Fields(V&) {}
};

class GCItemResolveBox2Factory : public PacketFactoryT<GCItemResolveBox2, 0> {};

} // namespace Packets
