/*
 * Carries the id of the guild whose profile is wanted as the whole body.
 */
#pragma once
// Asks for a guild's profile.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionOther;
class CGFactionOtherHandler : public ClientPacketHandler<CGFactionOther> {};

class CGFactionOther : public TwoWayPacket<CGFactionOther, 51033, CGFactionOtherHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionOther";
    int32_t m_nFactionID = 0;
    // The guild is named explicitly, whereas CGFactionSelf sends no guild id.
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

// 4 is the one int32_t.
class CGFactionOtherFactory : public PacketFactoryT<CGFactionOther, 4> {};

} // namespace Packets
