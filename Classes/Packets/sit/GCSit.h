#pragma once
// The server's answer to CGSit: 1 ends the application.
#include <cstdint>

#include "Packets/Handler/sit/GCSitHandler_50588.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSit : public ServerPacket<GCSit, 50588, GCSitHandler_50588> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/GCSit";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCSitFactory : public PacketFactoryT<GCSit, 1> {};

} // namespace Packets
