#pragma once
// The server's answer to CGEmailRead: result 1 when the mail is now read.
#include <cstdint>

#include "Packets/Handler/Information/GCEmailReadHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEmailRead : public ServerPacket<GCEmailRead, 60604, GCEmailReadHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCEmailRead";
    uint8_t m_nResult = 0;
    int32_t m_nMailId = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nMailId); }
};

class GCEmailReadFactory : public PacketFactoryT<GCEmailRead, 5> {};

} // namespace Packets
