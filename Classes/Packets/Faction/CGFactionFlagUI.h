#pragma once
// Asks for the guild banner page; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionFlagUI;
class CGFactionFlagUIHandler : public ClientPacketHandler<CGFactionFlagUI> {};

class CGFactionFlagUI : public ClientPacket<CGFactionFlagUI, 51079, CGFactionFlagUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionFlagUI";
    template <class V> void Fields(V&) {}
};

class CGFactionFlagUIFactory : public PacketFactoryT<CGFactionFlagUI, 0> {};

} // namespace Packets
