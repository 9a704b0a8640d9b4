#pragma once
// Leaving the scene; nothing sends it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGExitScene;
class CGExitSceneHandler : public ClientPacketHandler<CGExitScene> {};

class CGExitScene : public ClientPacket<CGExitScene, 20013, CGExitSceneHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGExitScene";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
