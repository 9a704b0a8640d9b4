#pragma once
// Asks for a treasure's seven combat values; the answer is GCCimeliaInfoResp.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaInfoReq;
class CGCimeliaInfoReqHandler : public ClientPacketHandler<CGCimeliaInfoReq> {};

class CGCimeliaInfoReq : public ClientPacket<CGCimeliaInfoReq, 60705, CGCimeliaInfoReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaInfoReq";
    int32_t m_nCimeliaID = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID); }
};

class CGCimeliaInfoFactory : public PacketFactoryT<CGCimeliaInfoReq, 4> {};

} // namespace Packets
