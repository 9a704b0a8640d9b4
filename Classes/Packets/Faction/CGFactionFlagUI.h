#pragma once
// Asks for the guild banner page. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionFlagUI;
class CGFactionFlagUIHandler : public ClientPacketHandler<CGFactionFlagUI> {};

class CGFactionFlagUI : public TwoWayPacket<CGFactionFlagUI, 51079, CGFactionFlagUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionFlagUI";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
