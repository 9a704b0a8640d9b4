#pragma once
// The handlers of the trade's server messages: each turns its message into
// one callback event, answering 0 when handled and 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCRequestTrade);
PACKET_HANDLER(GCAcceptRequestTrade);
PACKET_HANDLER(GCTradeState);
PACKET_HANDLER(GCTradeChangeMoney);
PACKET_HANDLER(GCTradeChangeGoods);
PACKET_HANDLER(GCTradeResult);

} // namespace Packets
