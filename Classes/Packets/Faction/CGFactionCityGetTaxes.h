/*
 * Defines packet 51113, a bare request, with its handler type and factory.
 */
#pragma once
// Collects the city's taxes. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionCityGetTaxes;
class CGFactionCityGetTaxesHandler : public ClientPacketHandler<CGFactionCityGetTaxes> {};

class CGFactionCityGetTaxes
    : public TwoWayPacket<CGFactionCityGetTaxes, 51113, CGFactionCityGetTaxesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionCityGetTaxes";
    // Visits no field, so the id is the whole message and the factory's 0 matches; adding a field
    // means changing both.
    template <class V> void Fields(V&) {}
};

class CGFactionCityGetTaxesFactory : public PacketFactoryT<CGFactionCityGetTaxes, 0> {};

} // namespace Packets
