#pragma once
// The dungeon run failed; the body is empty.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceFail : public ServerPacket<GCInstanceFail, 10740, GCInstanceFailHandler_10740> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceFail";

    template <class V> void Fields(V&) {}
};

class GCInstanceFailFactory : public PacketFactoryT<GCInstanceFail, 0> {};

} // namespace Packets
