#pragma once
// The tax rate the shops add, in ten-thousandths.
#include <cstdint>

#include "Packets/Handler/GCTaxRateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTaxRate : public TwoWayPacket<GCTaxRate, 51142, GCTaxRateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCTaxRate";
    int32_t m_nTaxRate = 0;
    template <class V> void Fields(V& v) { v(m_nTaxRate); }
};

class GCTaxRateFactory : public PacketFactoryT<GCTaxRate, 4> {};

} // namespace Packets
