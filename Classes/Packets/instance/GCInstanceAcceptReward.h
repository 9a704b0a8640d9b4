#pragma once
// The clear reward was taken; the body is empty.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceAcceptReward
    : public ServerPacket<GCInstanceAcceptReward, 10736, GCInstanceAcceptRewardHandler_10736> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceAcceptReward";

    template <class V> void Fields(V&) {}
};

class GCInstanceAcceptRewardFactory : public PacketFactoryT<GCInstanceAcceptReward, 0> {};

} // namespace Packets
