#pragma once
// The handlers of the wealth-of-heaven messages: the count window's period,
// the progress effect over the player and the result text.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCActivityHeavenCountResp, GCActivityHeavenCountHandler);
PACKET_HANDLER_NAMED(GCActivityScheduelResp, GCActivityScheduelHandler);
PACKET_HANDLER_NAMED(GCActivityHeavenResp, GCActivityHeavenHandler);
} // namespace Packets
