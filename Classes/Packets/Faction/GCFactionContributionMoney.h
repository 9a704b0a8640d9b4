/*
 * Answers with a result byte alone; the amount donated is not repeated and no error text follows.
 */
#pragma once
// The answer to a copper donation.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionContributionMoney
    : public TwoWayPacket<GCFactionContributionMoney, 51092, GCFactionContributionMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionContributionMoney";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

// The single uint8_t is the whole body, so 1 is both the usual and the largest size.
class GCFactionContributionMoneyFactory : public PacketFactoryT<GCFactionContributionMoney, 1> {};

} // namespace Packets
