#pragma once
// Raises the star level of a piece of equipment (its cell and goods id).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipStrengThen;
class CGEquipStrengThenHandler : public ClientPacketHandler<CGEquipStrengThen> {};

class CGEquipStrengThen : public ClientPacket<CGEquipStrengThen, 50103, CGEquipStrengThenHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipStrengThen";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    // 1 spends one luck charm for better odds.
    uint8_t m_nLuck = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nGoodsID, m_nLuck); }
};

class CGEquipStrengThenFactory : public PacketFactoryT<CGEquipStrengThen, 7> {};

} // namespace Packets
