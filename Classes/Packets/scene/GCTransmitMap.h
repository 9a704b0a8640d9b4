#pragma once
// The world map's transport was granted: a pending route goes on after the
// map change.
#include "Packets/Handler/scene/GCTransmitMapHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTransmitMap : public ServerPacket<GCTransmitMap, 10134, GCTransmitMapHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/GCTransmitMap";
    template <class V> void Fields(V&) {}
};

class GCTransmitMapFactory : public PacketFactoryT<GCTransmitMap, 0> {};

} // namespace Packets
