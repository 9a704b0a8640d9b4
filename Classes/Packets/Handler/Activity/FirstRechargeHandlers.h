#pragma once
// The first-recharge message's handler: stores the state and the gift list.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityFirstRecharge);
} // namespace Packets
