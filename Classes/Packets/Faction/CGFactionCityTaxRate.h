#pragma once
// Asks for the city's tax rates. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionCityTaxRate;
class CGFactionCityTaxRateHandler : public ClientPacketHandler<CGFactionCityTaxRate> {};

class CGFactionCityTaxRate : public TwoWayPacket<CGFactionCityTaxRate, 51109, CGFactionCityTaxRateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionCityTaxRate";
    template <class V> void Fields(V&) {}
};

class CGFactionCityTaxRateFactory : public PacketFactoryT<CGFactionCityTaxRate, 0> {};

} // namespace Packets
