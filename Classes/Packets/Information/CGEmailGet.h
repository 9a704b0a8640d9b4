#pragma once
// Takes the mail's attachments; the server answers with GCEmailGet.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEmailGet;
class CGEmailGetHandler : public ClientPacketHandler<CGEmailGet> {};

class CGEmailGet : public ClientPacket<CGEmailGet, 60605, CGEmailGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/CGEmailGet";
    int32_t m_nMailId = 0;
    template <class V> void Fields(V& v) { v(m_nMailId); }
};

} // namespace Packets
