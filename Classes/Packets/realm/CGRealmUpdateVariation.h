#pragma once
// Breaks through at the last level of a realm tier.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRealmUpdateVariation;
class CGRealmUpdateVariationHandler : public ClientPacketHandler<CGRealmUpdateVariation> {};

class CGRealmUpdateVariation
    : public ClientPacket<CGRealmUpdateVariation, 54209, CGRealmUpdateVariationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/CGRealmUpdateVariation";
    // 1 when the attempt uses the realm item.
    uint8_t m_nUseItem = 0;
    template <class V> void Fields(V& v) { v(m_nUseItem); }
};

class CGRealmUpdateVariationFactory : public PacketFactoryT<CGRealmUpdateVariation, 1> {};

} // namespace Packets
