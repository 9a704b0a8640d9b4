#pragma once
// Starts gathering the object of that monster id; the kind is always 2.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCollet;
class CGColletHandler : public ClientPacketHandler<CGCollet> {};

class CGCollet : public ClientPacket<CGCollet, 50043, CGColletHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Collect/CGCollet";
    int32_t m_nObjectID = 0;
    uint8_t m_nKind = 2;
    template <class V> void Fields(V& v) { v(m_nObjectID, m_nKind); }
};

class CGColletFactory : public PacketFactoryT<CGCollet, 5> {};

} // namespace Packets
