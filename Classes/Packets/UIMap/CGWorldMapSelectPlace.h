#pragma once
// Asks about a map of the world map: its levels, boss, goods, cost and lines.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWorldMapSelectPlace;
class CGWorldMapSelectPlaceHandler : public ClientPacketHandler<CGWorldMapSelectPlace> {};

class CGWorldMapSelectPlace
    : public ClientPacket<CGWorldMapSelectPlace, 10131, CGWorldMapSelectPlaceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/UIMap/CGWorldMapSelectPlace";
    int32_t m_nSceneID = 0;
    template <class V> void Fields(V& v) { v(m_nSceneID); }
};

class CGWorldMapSelectPlaceFactory : public PacketFactoryT<CGWorldMapSelectPlace, 4> {};

} // namespace Packets
