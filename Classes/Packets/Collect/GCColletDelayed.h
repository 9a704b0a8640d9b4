#pragma once
// How long gathering an object takes: the progress strip runs that long.
#include <cstdint>

#include "Packets/Handler/Collect/GCColletDelayedHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCColletDelayed : public ServerPacket<GCColletDelayed, 50044, GCColletDelayedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Collect/GCColletDelayed";
    int32_t m_nObjectID = 0;
    uint8_t m_nSeconds = 0;
    // Not read by the client.
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) { v(m_nObjectID, m_nSeconds, m_nUnused); }
};

class GCColletDelayedFactory : public PacketFactoryT<GCColletDelayed, 6> {};

} // namespace Packets
