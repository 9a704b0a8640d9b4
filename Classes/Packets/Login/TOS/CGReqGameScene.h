#pragma once
// Asks for the game scene once the role is in the world; the body is empty.
// The id is shared with CGReqLodingFinish, which is never made from it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGReqGameScene;
class CGReqGameSceneHandler : public ClientPacketHandler<CGReqGameScene> {};

class CGReqGameScene : public ClientPacket<CGReqGameScene, 10019, CGReqGameSceneHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGReqGameScene";

    template <class V> void Fields(V& v) { v(); }
};

class CGReqGameSceneFactory : public PacketFactoryT<CGReqGameScene, 0> {};

} // namespace Packets
