/*
 * Sends one object id as the whole body; a sender has to set it, since it goes out as 0 otherwise.
 * The factory's 4 is the width of that one int32_t.
 */
#pragma once
// The own player reached the heaven-activity object of that id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGActivityHeavenReq;
class CGActivityHeavenReqHandler : public ClientPacketHandler<CGActivityHeavenReq> {};

class CGActivityHeavenReq : public ClientPacket<CGActivityHeavenReq, 57191, CGActivityHeavenReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityHeavenReq";
    int32_t m_nObjectID = 0;
    template <class V> void Fields(V& v) { v(m_nObjectID); }
};

class CGActivityHeavenFactory : public PacketFactoryT<CGActivityHeavenReq, 4> {};

} // namespace Packets
