/*
 * Carries one signed 32-bit amount as the whole body of a guild donation.
 */
#pragma once
// Donates copper to the own guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the two classes name each other: the handler takes the packet as template
// argument, and the packet's base takes the handler.
class CGFactionContributionMoney;
class CGFactionContributionMoneyHandler : public ClientPacketHandler<CGFactionContributionMoney> {};

class CGFactionContributionMoney
    : public TwoWayPacket<CGFactionContributionMoney, 51091, CGFactionContributionMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionContributionMoney";
    // Copper to donate.
    int32_t m_nMoney = 0;
    template <class V> void Fields(V& v) { v(m_nMoney); }
};

// 4 is the size of the single int32_t.
class CGFactionContributionMoneyFactory : public PacketFactoryT<CGFactionContributionMoney, 4> {};

} // namespace Packets
