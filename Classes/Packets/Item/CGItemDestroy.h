#pragma once
// Destroys the item of a cell. The server finds the item by its cell: the
// value goes as 0.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemDestroy;
class CGItemDestroyHandler : public ClientPacketHandler<CGItemDestroy> {};

class CGItemDestroy : public ClientPacket<CGItemDestroy, 11181, CGItemDestroyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGItemDestroy";
    int16_t m_nCell = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nCell, m_nValue); }
};

class CGItemDestroyFactory : public PacketFactoryT<CGItemDestroy, 6> {};

} // namespace Packets
