#pragma once
// Going off line; nothing sends it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOffLine;
class CGOffLineHandler : public ClientPacketHandler<CGOffLine> {};

class CGOffLine : public ClientPacket<CGOffLine, 20023, CGOffLineHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGOffLine";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
