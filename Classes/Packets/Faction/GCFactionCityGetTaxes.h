/*
 * Moves a single 32-bit number as the whole body, with no result byte and no error text beside it.
 */
#pragma once
// The answer to collecting the city's taxes.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionCityGetTaxes
    : public TwoWayPacket<GCFactionCityGetTaxes, 51114, GCFactionCityGetTaxesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionCityGetTaxes";
    int32_t m_nValue1 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1); }
};

// One int32_t makes 4 bytes; a further field in Fields has to be added here too.
class GCFactionCityGetTaxesFactory : public PacketFactoryT<GCFactionCityGetTaxes, 4> {};

} // namespace Packets
