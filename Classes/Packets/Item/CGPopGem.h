#pragma once
// Takes the gem of one slot out of a piece of equipment.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPopGem;
class CGPopGemHandler : public ClientPacketHandler<CGPopGem> {};

class CGPopGem : public ClientPacket<CGPopGem, 50197, CGPopGemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGPopGem";
    int16_t m_nEquipIndex = 0;
    // 0-4.
    uint8_t m_nSlot = 0;
    template <class V> void Fields(V& v) { v(m_nEquipIndex, m_nSlot); }
};

class CGPopGemFactory : public PacketFactoryT<CGPopGem, 3> {};

} // namespace Packets
