/*
 * Carries a player id, a text and the post in one fixed order; there is no result byte, so nothing
 * in the body is optional.
 */
#pragma once
// A member's post changed.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionChangePost : public TwoWayPacket<GCFactionChangePost, 51062, GCFactionChangePostHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionChangePost";
    int32_t m_nPlayerID = 0;
    std::string m_strText1;
    uint8_t m_nPost = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strText1, m_nPost); }
};

// The two numbers take 4 + 1 bytes, which leaves 258 of the 263 for the text.
class GCFactionChangePostFactory : public PacketFactoryT<GCFactionChangePost, 263> {};

} // namespace Packets
