#pragma once
// The server's answer to CGEmailGet: result 1 when the attachments are now taken.
#include <cstdint>

#include "Packets/Handler/Information/GCEmailGetHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEmailGet : public ServerPacket<GCEmailGet, 60606, GCEmailGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCEmailGet";
    uint8_t m_nResult = 0;
    int32_t m_nMailId = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nMailId); }
};

class GCEmailGetFactory : public PacketFactoryT<GCEmailGet, 5> {};

} // namespace Packets
