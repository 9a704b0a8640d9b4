#pragma once
// The outcome of a star-up; the forge asks for the star-up figures again.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipStrengThen : public ServerPacket<GCEquipStrengThen, 50104, GCEquipStrengThenHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipStrengThen";
    uint8_t m_nResult = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    double m_dValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue1, m_nValue2, m_dValue); }
};

class GCEquipStrengThenFactory : public PacketFactoryT<GCEquipStrengThen, 17> {};

} // namespace Packets
