#pragma once
// Opens a warehouse page; the position is the page plus 2 (4 to 7 for pages
// 2 to 5).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGStorageActivate;
class CGStorageActivateHandler : public ClientPacketHandler<CGStorageActivate> {};

class CGStorageActivate : public ClientPacket<CGStorageActivate, 11191, CGStorageActivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGStorageActivate";
    uint8_t m_nPosition = 0;
    template <class V> void Fields(V& v) { v(m_nPosition); }
};

class CGStorageActivateFactory : public PacketFactoryT<CGStorageActivate, 1> {};

} // namespace Packets
