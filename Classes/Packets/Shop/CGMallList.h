#pragma once
// Asks for the goods of one mall tab.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGMallList;
class CGMallListHandler : public ClientPacketHandler<CGMallList> {};

class CGMallList : public ClientPacket<CGMallList, 12101, CGMallListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/CGMallList";
    // The tab's mall type.
    uint8_t m_nMallType = 0;
    template <class V> void Fields(V& v) { v(m_nMallType); }
};

class CGMallListFactory : public PacketFactoryT<CGMallList, 1> {};

} // namespace Packets
