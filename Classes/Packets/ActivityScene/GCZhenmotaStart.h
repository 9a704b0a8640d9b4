#pragma once
// The tower has opened: the main screen puts up its tip icon.
#include <cstdint>

#include "Packets/Handler/ActivityScene/ZhenmotaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCZhenmotaStart : public ServerPacket<GCZhenmotaStart, 85354, GCZhenmotaStartHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/GCZhenmotaStart";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class GCZhenmotaStartFactory : public PacketFactoryT<GCZhenmotaStart, 4> {};

} // namespace Packets
