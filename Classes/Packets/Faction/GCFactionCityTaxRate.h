/*
 * Brings the rate, two tax amounts and three one-byte rates together in one body whose length does
 * not vary.
 */
#pragma once
// The guild city's taxes.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionCityTaxRate : public TwoWayPacket<GCFactionCityTaxRate, 51110, GCFactionCityTaxRateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionCityTaxRate";
    // The current rate.
    int32_t m_nTaxRate = 0;
    double m_dYesterdayTaxes = 0;
    double m_dSurplusTaxes = 0;
    uint8_t m_nDailyGetRate = 0;
    // The limits come from the server with the rate and are one byte wide, while the rate itself
    // takes four.
    uint8_t m_nMinTaxRate = 0;
    uint8_t m_nMaxTaxRate = 0;
    template <class V> void Fields(V& v) {
        v(m_nTaxRate, m_dYesterdayTaxes, m_dSurplusTaxes, m_nDailyGetRate, m_nMinTaxRate, m_nMaxTaxRate);
    }
};

// 4 + 8 + 8 + 1 + 1 + 1 = 23.
class GCFactionCityTaxRateFactory : public PacketFactoryT<GCFactionCityTaxRate, 23> {};

} // namespace Packets
