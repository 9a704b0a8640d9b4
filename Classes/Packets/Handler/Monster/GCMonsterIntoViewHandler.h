#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCMonsterIntoView);

// A monster record filled from the message, into the running game scene or,
// while none runs, into the client state's monster cache. The city-war banner
// messages carry the same body.
void monsterIntoView(GCMonsterIntoView& message);
} // namespace Packets
