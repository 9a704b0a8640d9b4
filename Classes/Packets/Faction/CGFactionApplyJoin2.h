/*
 * Defines packet 51039, which carries a guild id and nothing else, with its handler type and
 * factory.
 */
#pragma once
// Applies to join a guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionApplyJoin2;
class CGFactionApplyJoin2Handler : public ClientPacketHandler<CGFactionApplyJoin2> {};

// The body matches that of CGFactionApplyJoin, so only the id, 51039 against 51077, tells the two
// messages apart.
class CGFactionApplyJoin2 : public TwoWayPacket<CGFactionApplyJoin2, 51039, CGFactionApplyJoin2Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionApplyJoin2";
    int32_t m_nFactionID = 0;
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

class CGFactionApplyJoin2Factory : public PacketFactoryT<CGFactionApplyJoin2, 4> {};

} // namespace Packets
