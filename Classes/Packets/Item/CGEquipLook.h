#pragma once
// Asks for the dynamic information (strengthening, rolled attributes, gems)
// of an equipment piece a player holds in a cell, or wears on a mount.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipLook;
class CGEquipLookHandler : public ClientPacketHandler<CGEquipLook> {};

class CGEquipLook : public ClientPacket<CGEquipLook, 50101, CGEquipLookHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGEquipLook";
    int32_t m_nPlayerId = 0;
    int16_t m_nCell = 0;
    int32_t m_nHorseId = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerId, m_nCell, m_nHorseId); }
};

class CGEquipLookFactory : public PacketFactoryT<CGEquipLook, 10> {};

} // namespace Packets
