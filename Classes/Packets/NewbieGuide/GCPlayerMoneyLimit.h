#pragma once
// The player's money reached its limit. The body is empty.
#include "Packets/Handler/NewbieGuide/GCPlayerMoneyLimitHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerMoneyLimit : public ServerPacket<GCPlayerMoneyLimit, 50698, GCPlayerMoneyLimitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCPlayerMoneyLimit";
    template <class V> void Fields(V&) {}
};

class GCPlayerMoneyLimitFactory : public PacketFactoryT<GCPlayerMoneyLimit, 0> {};

} // namespace Packets
