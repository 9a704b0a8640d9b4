#pragma once
// Asks for the figures of one forge page for a piece of equipment.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipStrengthQuery;
class CGEquipStrengthQueryHandler : public ClientPacketHandler<CGEquipStrengthQuery> {};

class CGEquipStrengthQuery : public ClientPacket<CGEquipStrengthQuery, 50125, CGEquipStrengthQueryHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipStrengthQuery";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    // What is asked (1 star-up, 3 re-roll cost, 5 grade-up, 7 unite, 8 gem
    // synthesis, 11 set gems); for 8 the cell and id are a gem's in the bag.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nGoodsID, m_nKind); }
};

class CGEquipStrengthQueryFactory : public PacketFactoryT<CGEquipStrengthQuery, 7> {};

} // namespace Packets
