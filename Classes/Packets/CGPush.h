#pragma once
// One text for the push service. Nothing sends it and no factory makes it.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPush;
class CGPushHandler : public ClientPacketHandler<CGPush> {};

class CGPush : public ClientPacket<CGPush, 20021, CGPushHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGPush";

    template <class V> void Fields(V& v) { v(m_strText); }

    std::string m_strText;
};

} // namespace Packets
