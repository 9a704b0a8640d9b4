#pragma once
// Asks for the recommended guilds. The class keeps a guild id, which counts
// in its size, but the body sent is empty: the frame is the bare id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionRecommend;
class CGFactionRecommendHandler_57071 : public ClientPacketHandler<CGFactionRecommend> {};

class CGFactionRecommend : public TwoWayPacket<CGFactionRecommend, 51271, CGFactionRecommendHandler_57071> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionRecommend";
    int32_t m_nFactionID = 0;
    template <class V> void Fields(V& v) { v(m_nFactionID); }
    bool Writes(SocketOutputStream&) override { return true; }
};

} // namespace Packets
