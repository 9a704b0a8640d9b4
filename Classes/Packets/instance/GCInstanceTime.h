#pragma once
// The dungeon clock: seconds gone and the number shown beside it.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceTime : public ServerPacket<GCInstanceTime, 10724, GCInstanceTimeHandler_10724> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceTime";
    int32_t m_nElapsed = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nElapsed, m_nValue); }
};

class GCInstanceTimeFactory : public PacketFactoryT<GCInstanceTime, 8> {};

} // namespace Packets
