#pragma once
// Enters the guild war map.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarEnter;
class CGFactionWarEnterHandler : public ClientPacketHandler<CGFactionWarEnter> {};

class CGFactionWarEnter : public TwoWayPacket<CGFactionWarEnter, 61315, CGFactionWarEnterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarEnter";
    // The map of the city war.
    int32_t m_nSceneID = 0;
    template <class V> void Fields(V& v) { v(m_nSceneID); }
};

class CGFactionWarEnterFactory : public PacketFactoryT<CGFactionWarEnter, 4> {};

} // namespace Packets
