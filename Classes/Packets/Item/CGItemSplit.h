#pragma once
// Splits a number of pieces off the stack of a bag cell.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemSplit;
class CGItemSplitHandler : public ClientPacketHandler<CGItemSplit> {};

class CGItemSplit : public ClientPacket<CGItemSplit, 11183, CGItemSplitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGItemSplit";
    int16_t m_nCell = 0;
    int32_t m_nNumber = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nNumber); }
};

class CGItemSplitFactory : public PacketFactoryT<CGItemSplit, 6> {};

} // namespace Packets
