#pragma once
// The server switched automatic fighting on (nonzero) or off (0).
#include <cstdint>

#include "Packets/Handler/AutoPlayer/GCAutoStateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoState : public ServerPacket<GCAutoState, 50584, GCAutoStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoState";
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nState); }
};

class GCAutoStateFactory : public PacketFactoryT<GCAutoState, 1> {};

} // namespace Packets
