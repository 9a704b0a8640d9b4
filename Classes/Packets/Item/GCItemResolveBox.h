#pragma once
// The server asks the client to confirm the single decomposition it was sent;
// the three confirmation messages differ only in what the server wants said.
#include "Packets/Handler/Item/GCItemResolveBoxHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemResolveBox : public ServerPacket<GCItemResolveBox, 50144, GCItemResolveBoxHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemResolveBox";
    template <class V> void Fields(V&) {}
};

class GCItemResolveBoxFactory : public PacketFactoryT<GCItemResolveBox, 0> {};

} // namespace Packets
