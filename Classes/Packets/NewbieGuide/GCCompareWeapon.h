/*
 * Delivers a comparison result for one bag position to its handler as packet 50668.
 */
#pragma once
// How a bag weapon compares with the worn one.
#include <cstdint>

#include "Packets/Handler/NewbieGuide/GCCompareWeaponHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCompareWeapon : public ServerPacket<GCCompareWeapon, 50668, GCCompareWeaponHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCCompareWeapon";
    int16_t m_nBagPosition = 0;
    uint8_t m_nCompare = 0;
    template <class V> void Fields(V& v) { v(m_nBagPosition, m_nCompare); }
};

// The size is 2 bytes of position plus 1 of result, and has to follow the types listed in Fields.
class GCCompareWeaponFactory : public PacketFactoryT<GCCompareWeapon, 3> {};

} // namespace Packets
