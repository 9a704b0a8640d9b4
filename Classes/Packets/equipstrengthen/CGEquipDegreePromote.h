/*
 * Names the piece by index and goods ID together and says which helpers to spend, in a body of
 * fixed length.
 */
#pragma once
// Raises the grade of a piece of equipment.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipDegreePromote;
class CGEquipDegreePromoteHandler : public ClientPacketHandler<CGEquipDegreePromote> {};

class CGEquipDegreePromote : public ClientPacket<CGEquipDegreePromote, 50117, CGEquipDegreePromoteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipDegreePromote";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    // 1 spends the grade-up helpers (goods 1005, 1006).
    uint8_t m_nUse1005 = 0;
    uint8_t m_nUse1006 = 0;
    // Takes its byte on the wire whatever it holds; dropping it would shorten the body to 8.
    uint8_t m_nReserved = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nGoodsID, m_nUse1005, m_nUse1006, m_nReserved); }
};

// 2 + 4 + 1 + 1 + 1 = 9, without padding.
class CGEquipDegreePromoteFactory : public PacketFactoryT<CGEquipDegreePromote, 9> {};

} // namespace Packets
