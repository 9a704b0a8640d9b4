#pragma once
// Asks to be carried to a map of the world map, on a line.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWorldMapTransport;
class CGWorldMapTransportHandler : public ClientPacketHandler<CGWorldMapTransport> {};

class CGWorldMapTransport : public ClientPacket<CGWorldMapTransport, 10133, CGWorldMapTransportHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/UIMap/CGWorldMapTransport";
    int32_t m_nSceneID = 0;
    uint8_t m_nLine = 0;
    template <class V> void Fields(V& v) { v(m_nSceneID, m_nLine); }
};

class CGWorldMapTransportFactory : public PacketFactoryT<CGWorldMapTransport, 5> {};

} // namespace Packets
