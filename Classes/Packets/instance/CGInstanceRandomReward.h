/*
 * Defines a client request, numbered 10733, with one int32 as its body.
 */
#pragma once
// A random-reward request; nothing in the client sends it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceRandomReward;
class CGInstanceRandomRewardHandler : public ClientPacketHandler<CGInstanceRandomReward> {};

class CGInstanceRandomReward
    : public ClientPacket<CGInstanceRandomReward, 10733, CGInstanceRandomRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceRandomReward";
    int32_t m_nValue = 0;
    // The single list of what goes in the body: a member left out here is not visited, and the
    // factory's 4 counts just this int32.
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class CGInstanceRandomRewardFactory : public PacketFactoryT<CGInstanceRandomReward, 4> {};

} // namespace Packets
