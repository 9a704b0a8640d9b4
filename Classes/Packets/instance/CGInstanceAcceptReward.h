/*
 * Defines a client request, numbered 10735, that carries a single int32.
 */
#pragma once
// Takes the clear reward of a dungeon.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler names the packet as a template argument, while the packet's
// own base class names the handler.
class CGInstanceAcceptReward;
class CGInstanceAcceptRewardHandler : public ClientPacketHandler<CGInstanceAcceptReward> {};

class CGInstanceAcceptReward
    : public ClientPacket<CGInstanceAcceptReward, 10735, CGInstanceAcceptRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceAcceptReward";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class CGInstanceAcceptRewardFactory : public PacketFactoryT<CGInstanceAcceptReward, 4> {};

} // namespace Packets
