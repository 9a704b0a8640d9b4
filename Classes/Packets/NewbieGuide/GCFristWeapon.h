#pragma once
// The player received a weapon the guide works with.
#include <cstdint>

#include "Packets/Handler/NewbieGuide/GCFristWeaponHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFristWeapon : public ServerPacket<GCFristWeapon, 50666, GCFristWeaponHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCFristWeapon";
    int16_t m_nBagPosition = 0;
    // Not read by the guide.
    int16_t m_nValue2 = 0;
    int32_t m_nItemID = 0;
    // Not read by the guide.
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nBagPosition, m_nValue2, m_nItemID, m_nValue4); }
};

class GCFristWeaponFactory : public PacketFactoryT<GCFristWeapon, 12> {};

} // namespace Packets
