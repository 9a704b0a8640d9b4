/*
 * Carries the id of the guild being cheered as the whole body.
 */
#pragma once
// Cheers for a guild of the city war.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionZhuWei;
class CGFactionZhuWeiHandler : public ClientPacketHandler<CGFactionZhuWei> {};

class CGFactionZhuWei : public TwoWayPacket<CGFactionZhuWei, 61317, CGFactionZhuWeiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionZhuWei";
    int32_t m_nFactionID = 0;
    // Only the guild is sent, with no amount or count beside it.
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

// 4 is the one int32_t.
class CGFactionZhuWeiFactory : public PacketFactoryT<CGFactionZhuWei, 4> {};

} // namespace Packets
