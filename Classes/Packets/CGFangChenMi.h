#pragma once
// The platform's anti-addiction value, sent after the role login on the one
// channel whose platform asks for it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFangChenMi;
class CGFangChenMiHandler : public ClientPacketHandler<CGFangChenMi> {};

class CGFangChenMi : public ClientPacket<CGFangChenMi, 10073, CGFangChenMiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGFangChenMi";

    template <class V> void Fields(V& v) { v(m_nValue); }

    int32_t m_nValue = 0;
};

class CGFangChenMiFactory : public PacketFactoryT<CGFangChenMi, 4> {};

} // namespace Packets
