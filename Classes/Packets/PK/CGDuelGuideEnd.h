#pragma once
// Tells the server that the arena's opening count-down (the arena guide) has
// ended. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGDuelGuideEnd;
class CGDuelGuideEndHandler : public ClientPacketHandler<CGDuelGuideEnd> {};

class CGDuelGuideEnd : public ClientPacket<CGDuelGuideEnd, 85721, CGDuelGuideEndHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGDuelGuideEnd";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
