#pragma once
// A player in view went up a level.
#include <cstdint>

#include "Packets/Handler/scene/GCPlayerUpdateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerUpdate : public ServerPacket<GCPlayerUpdate, 10502, GCPlayerUpdateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/GCPlayerUpdate";
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

class GCPlayerUpdateFactory : public PacketFactoryT<GCPlayerUpdate, 4> {};

} // namespace Packets
