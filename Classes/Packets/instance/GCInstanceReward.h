#pragma once
// The dungeon is cleared: the clear time in milliseconds and the number the reward window shows.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceReward : public ServerPacket<GCInstanceReward, 10732, GCInstanceRewardHandler_10732> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceReward";
    int32_t m_nTime = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nTime, m_nValue); }
};

class GCInstanceRewardFactory : public PacketFactoryT<GCInstanceReward, 8> {};

} // namespace Packets
