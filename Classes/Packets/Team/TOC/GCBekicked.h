#pragma once
// The own player was removed from the team; the body is empty.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCBekicked : public ServerPacket<GCBekicked, 10220, GCBekickedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCBekicked";
    template <class V> void Fields(V&) {}
};

class GCBekickedFactory : public PacketFactoryT<GCBekicked, 0> {};

} // namespace Packets
