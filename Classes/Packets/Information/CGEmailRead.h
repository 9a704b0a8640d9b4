#pragma once
// Asks for the mail to be marked read; the server answers with GCEmailRead.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEmailRead;
class CGEmailReadHandler : public ClientPacketHandler<CGEmailRead> {};

class CGEmailRead : public ClientPacket<CGEmailRead, 60603, CGEmailReadHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/CGEmailRead";
    int32_t m_nMailId = 0;
    template <class V> void Fields(V& v) { v(m_nMailId); }
};

} // namespace Packets
