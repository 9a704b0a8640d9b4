#pragma once
// A buff that ends on a player.
#include <cstdint>

#include "Packets/Handler/GCBuffHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerBuffDelPacket : public ServerPacket<GCPlayerBuffDelPacket, 10142, GCBuffDelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCPlayerBuffDelPacket";
    // Not used by the client.
    uint8_t m_nTargetType = 0;
    int32_t m_nPlayerID = 0;
    int32_t m_nBuffID = 0;
    template <class V> void Fields(V& v) {
        v(m_nTargetType);
        v(m_nPlayerID);
        v(m_nBuffID);
    }
};

class GCBuffDelFactory : public PacketFactoryT<GCPlayerBuffDelPacket, 9> {};

} // namespace Packets
