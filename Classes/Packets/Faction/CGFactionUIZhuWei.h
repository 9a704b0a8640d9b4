#pragma once
// Asks for the guild-cheering page; the answer opens its window. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionUIZhuWei;
class CGFactionUIZhuWeiHandler : public ClientPacketHandler<CGFactionUIZhuWei> {};

class CGFactionUIZhuWei : public TwoWayPacket<CGFactionUIZhuWei, 61319, CGFactionUIZhuWeiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionUIZhuWei";
    template <class V> void Fields(V&) {}
};

class CGFactionUIZhuWeiFactory : public PacketFactoryT<CGFactionUIZhuWei, 0> {};

} // namespace Packets
