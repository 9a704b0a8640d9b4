#pragma once
// Moves the item of a cell to another container. The target codes are 1 worn
// (the target cell is the equipment point), 2 bag and 3 warehouse (target
// cell 0: the server picks one) and 5 the current mount's equipment (the
// target cell is its point, the target value the mount's id). The source
// value is the mount's id when the item leaves a mount equipment point.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemMove;
class CGItemMoveHandler : public ClientPacketHandler<CGItemMove> {};

class CGItemMove : public ClientPacket<CGItemMove, 10075, CGItemMoveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGItemMove";
    int16_t m_nCell = 0;
    int32_t m_nValue = 0;
    uint8_t m_nKind = 0;
    int16_t m_nTargetCell = 0;
    int32_t m_nTargetValue = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nValue, m_nKind, m_nTargetCell, m_nTargetValue); }
};

class CGItemMoveFactory : public PacketFactoryT<CGItemMove, 13> {};

} // namespace Packets
