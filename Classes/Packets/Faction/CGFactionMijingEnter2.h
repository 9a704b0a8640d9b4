/*
 * Carries the request to go into the guild secret realm by packet id alone, with no fields.
 */
#pragma once
// Enters the guild secret realm. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionMijingEnter2;
class CGFactionMijingEnter2Handler : public ClientPacketHandler<CGFactionMijingEnter2> {};

// CGFactionMijingEnter is just as empty, so the ids 51163 here and 51165 there are what separates
// entering from opening.
class CGFactionMijingEnter2
    : public TwoWayPacket<CGFactionMijingEnter2, 51163, CGFactionMijingEnter2Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionMijingEnter2";
    template <class V> void Fields(V&) {}
};

class CGFactionMijingEnter2Factory : public PacketFactoryT<CGFactionMijingEnter2, 0> {};

} // namespace Packets
