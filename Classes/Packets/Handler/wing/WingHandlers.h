#pragma once
// The wing answers' handlers: each copies its answer into a fresh wing record
// for the wing page (468 or 470); a wing id of 0 or less raises nothing.
// 0 when handled, 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER_NAMED(GCWingOpenUI, GCWingOpenUIHandler_53952);
PACKET_HANDLER_NAMED(GCWingUIJinJie, GCWingUIJinJieHandler_53968);
PACKET_HANDLER_NAMED(GCWingUINetPage, GCWingUINetPageHandler_53954);

} // namespace Packets
