#pragma once
// The game scene finished entering its map.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGloadSceneSuccess;
class CGloadSceneSuccessHandler : public ClientPacketHandler<CGloadSceneSuccess> {};

class CGloadSceneSuccess : public ClientPacket<CGloadSceneSuccess, 10021, CGloadSceneSuccessHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGloadSceneSuccess";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
