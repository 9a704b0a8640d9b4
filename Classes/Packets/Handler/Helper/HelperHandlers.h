#pragma once
// The handlers of the assistant's and the rise-order replies: each stores the
// server's rows in the client state and then, while the HUD is up, asks the
// window concerned to rebuild. Without the HUD the rows are still stored.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER_NAMED(GCHelperProfitResp, GCHelperProfitHandler);
PACKET_HANDLER_NAMED(GCHelperNeedResp, GCHelperNeedHandler);
// A reply without rows is refused and changes nothing.
PACKET_HANDLER_NAMED(GCHelperRiseOrderResp, GCHelperRiseOrderHandler);
// A reply for a goal the client does not hold is refused and changes nothing.
PACKET_HANDLER_NAMED(GCHelperRiseOrderAwardResp, GCHelperRiseOrderAwardHandler);
PACKET_HANDLER(GCHelperReachResp);

} // namespace Packets
