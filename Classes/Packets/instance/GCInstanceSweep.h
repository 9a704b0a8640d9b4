#pragma once
// A sweep's rewards: experience, copper and at most four items with their
// counts. A count above four is refused.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CInstanceSweepRewards {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceSweep";
    static constexpr int REWARD_MAX = 4;
    uint8_t m_nCount = 0;
    int32_t m_arrItemIDs[REWARD_MAX] = {};
    int16_t m_arrItemCounts[REWARD_MAX] = {};

    bool Reads(SocketInputStream& in);
    int GetSize() const { return 1 + 6 * m_nCount; }
};

class GCInstanceSweep : public ServerPacket<GCInstanceSweep, 10742, GCInstanceSweepHandler_10742> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceSweep";
    int32_t m_nExp = 0;
    int32_t m_nCopper = 0;
    CInstanceSweepRewards m_rewards;
    template <class V> void Fields(V& v) { v(m_nExp, m_nCopper, m_rewards); }
};

class GCInstanceSweepFactory
    : public PacketFactoryT<GCInstanceSweep, 9 + 6 * CInstanceSweepRewards::REWARD_MAX> {};

} // namespace Packets
