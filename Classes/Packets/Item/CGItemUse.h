/*
 * Sends a goods id and a bag cell as a six-byte body.
 */
#pragma once
// Uses the item of a bag cell.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemUse;
class CGItemUseHandler : public ClientPacketHandler<CGItemUse> {};

class CGItemUse : public ClientPacket<CGItemUse, 11201, CGItemUseHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGItemUse";
    int32_t m_nGoodsID = 0;
    int16_t m_nCell = 0;
    // The goods id goes before the cell, the reverse of CGItemResolve, and swapping them would
    // shift both values.
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCell); }
};

class CGItemUseFactory : public PacketFactoryT<CGItemUse, 6> {};

} // namespace Packets
