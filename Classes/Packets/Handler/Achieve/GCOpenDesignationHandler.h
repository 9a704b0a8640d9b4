#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
// Puts the title on that player's figure when it is in view, then raises
// event 348 (int 0 the player id, int 1 the title id) whoever it was.
PACKET_HANDLER(GCOpenDesignation);
} // namespace Packets
