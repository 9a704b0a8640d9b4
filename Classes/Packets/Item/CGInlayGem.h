#pragma once
// Sets a gem from a bag cell into a piece of equipment.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInlayGem;
class CGInlayGemHandler : public ClientPacketHandler<CGInlayGem> {};

class CGInlayGem : public ClientPacket<CGInlayGem, 50195, CGInlayGemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGInlayGem";
    int16_t m_nEquipIndex = 0;
    int16_t m_nGemIndex = 0;
    template <class V> void Fields(V& v) { v(m_nEquipIndex, m_nGemIndex); }
};

class CGInlayGemFactory : public PacketFactoryT<CGInlayGem, 4> {};

} // namespace Packets
