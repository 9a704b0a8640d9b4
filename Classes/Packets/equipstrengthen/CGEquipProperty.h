#pragma once
// Asks for the extra attribute lines of a piece of equipment.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipProperty;
class CGEquipPropertyHandler : public ClientPacketHandler<CGEquipProperty> {};

class CGEquipProperty : public ClientPacket<CGEquipProperty, 50135, CGEquipPropertyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipProperty";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nGoodsID); }
};

class CGEquipPropertyFactory : public PacketFactoryT<CGEquipProperty, 6> {};

} // namespace Packets
