#pragma once
// Asks for the dynamic information (strengthening, rolled attributes, gems)
// of an equipment piece a player holds in a cell, or wears on a mount; the
// answer is GCEquipLookUp or GCEquipLookError. The own piece worn at 15 is
// asked for as 16. The client reads its layout as well as writing it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipLook;
class CGEquipLookHandler : public ClientPacketHandler<CGEquipLook> {};

class CGEquipLook : public TwoWayPacket<CGEquipLook, 50101, CGEquipLookHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGEquipLook";
    // -1 until set.
    int32_t m_nPlayerId = -1;
    int16_t m_nCell = -1;
    // 0 unless the piece is mount equipment.
    int32_t m_nHorseId = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerId, m_nCell, m_nHorseId); }
};

class CGEquipLookFactory : public PacketFactoryT<CGEquipLook, 10> {};

} // namespace Packets
