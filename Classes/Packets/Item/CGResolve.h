#pragma once
// Asks the server to break down every bag piece of one quality (2, 3 or 4).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGResolve;
class CGResolveHandler : public ClientPacketHandler<CGResolve> {};

class CGResolve : public ClientPacket<CGResolve, 50145, CGResolveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGResolve";
    int8_t m_nQuality = 0;
    template <class V> void Fields(V& v) { v(m_nQuality); }
};

class CGResolveFactory : public PacketFactoryT<CGResolve, 1> {};

} // namespace Packets
