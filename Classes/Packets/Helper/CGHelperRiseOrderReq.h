/*
 * Defines the request, whose body is one chapter number, with its handler and factory.
 */
#pragma once
// Asks for the goals of one rise-order chapter.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHelperRiseOrderReq;
class CGHelperRiseOrderHandler : public ClientPacketHandler<CGHelperRiseOrderReq> {};

class CGHelperRiseOrderReq : public ClientPacket<CGHelperRiseOrderReq, 90231, CGHelperRiseOrderHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/CGHelperRiseOrderReq";
    // Sent as one byte, so a chapter above 255 cannot be asked for.
    uint8_t m_nChapter = 0;
    template <class V> void Fields(V& v) { v(m_nChapter); }
};

// The 1 is that byte; it must grow with Fields.
class CGHelperRiseOrderFactory : public PacketFactoryT<CGHelperRiseOrderReq, 1> {};

} // namespace Packets
