/*
 * Sends the activity id and then the page, one byte each, in line with the factory's 2. The page
 * starts as 0, which is neither of the two tabs, so a sender has to choose 1 or 2.
 */
#pragma once
// Asks for one open-server activity's content.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGActivityOpenServerReq;
class CGActivityOpenServerHandler : public ClientPacketHandler<CGActivityOpenServerReq> {};

class CGActivityOpenServerReq
    : public ClientPacket<CGActivityOpenServerReq, 51713, CGActivityOpenServerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityOpenServerReq";
    uint8_t m_nActivityID = 0;
    // The content tab (1 or 2).
    uint8_t m_nPage = 0;
    template <class V> void Fields(V& v) { v(m_nActivityID, m_nPage); }
};

class CGActivityOpenServerFactory : public PacketFactoryT<CGActivityOpenServerReq, 2> {};

} // namespace Packets
