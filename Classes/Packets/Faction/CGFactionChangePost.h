/*
 * Defines packet 51059, a member's id and a post byte, with its handler type and factory.
 */
#pragma once
// Gives a member a post.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionChangePost;
class CGFactionChangePostHandler : public ClientPacketHandler<CGFactionChangePost> {};

class CGFactionChangePost : public TwoWayPacket<CGFactionChangePost, 51059, CGFactionChangePostHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionChangePost";
    int32_t m_nPlayerID = 0;
    // 0 to 5.
    uint8_t m_nPost = 0;
    // The default 0 is itself a valid post, so a forgotten m_nPost looks the same as a deliberate
    // 0.
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nPost); }
};

class CGFactionChangePostFactory : public PacketFactoryT<CGFactionChangePost, 5> {};

} // namespace Packets
