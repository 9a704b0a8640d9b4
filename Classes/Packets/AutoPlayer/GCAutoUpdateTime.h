#pragma once
// A value of automatic fighting the server tells the player about.
#include <cstdint>

#include "Packets/Handler/AutoPlayer/GCAutoUpdateTimeHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoUpdateTime : public ServerPacket<GCAutoUpdateTime, 50590, GCAutoUpdateTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoUpdateTime";
    // Not read by the client.
    uint8_t m_nKind = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nValue); }
};

class GCAutoUpdateTimeFactory : public PacketFactoryT<GCAutoUpdateTime, 5> {};

} // namespace Packets
