#pragma once
// The end of loading, under the id of the game-scene request. Nothing sends it
// and no factory makes it: the registry's row for the id makes CGReqGameScene.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGReqLodingFinish;
class CGReqLodingFinishHandler : public ClientPacketHandler<CGReqLodingFinish> {};

class CGReqLodingFinish : public ClientPacket<CGReqLodingFinish, 10019, CGReqLodingFinishHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGReqLodingFinish";

    template <class V> void Fields(V& v) { v(); }
};

} // namespace Packets
