#pragma once
// The own tower damage with its reward, and the damage and reward of the next level.
#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "Packets/Handler/ActivityScene/ZhenmotaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCZhenmotaMyDamage : public ServerPacket<GCZhenmotaMyDamage, 85394, GCZhenmotaMyDamageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/GCZhenmotaMyDamage";
    double m_dDamage = 0;
    ZhenmotaItemReward m_reward;
    double m_dNextDamage = 0;
    ZhenmotaItemReward m_nextReward;
    template <class V> void Fields(V& v) { v(m_dDamage, m_reward, m_dNextDamage, m_nextReward); }
};

class GCZhenmotaMyDamageFactory : public PacketFactoryT<GCZhenmotaMyDamage, 18 + 5 * 255 * 2> {};

} // namespace Packets
