#pragma once
// Activates the treasure of a model id the player holds but has not activated.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaActReq;
class CGCimeliaActReqHandler : public ClientPacketHandler<CGCimeliaActReq> {};

class CGCimeliaActReq : public ClientPacket<CGCimeliaActReq, 60703, CGCimeliaActReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaActReq";
    int32_t m_nModelID = 0;
    template <class V> void Fields(V& v) { v(m_nModelID); }
};

class CGCimeliaActFactory : public PacketFactoryT<CGCimeliaActReq, 4> {};

} // namespace Packets
