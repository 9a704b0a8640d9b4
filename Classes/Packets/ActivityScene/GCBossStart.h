#pragma once
// A timed boss of kind 1 to 5 has appeared: the main screen puts up its tip icon.
#include <cstdint>

#include "Packets/Handler/ActivityScene/ZhenmotaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCBossStart : public ServerPacket<GCBossStart, 85356, GCBossStartHandler_85356> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/GCBossStart";
    int16_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class GCBossStartFactory : public PacketFactoryT<GCBossStart, 2> {};

} // namespace Packets
