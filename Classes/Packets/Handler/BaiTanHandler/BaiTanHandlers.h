#pragma once
// The handlers of the stall's server messages: they keep the own stall
// (container 4 of the goods store) and the stall list of the client state,
// then tell the stall controller through a callback event. Each answers 0
// when handled and 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER_NAMED(GCGoodToShelves, GCGoodToShelvesHandler_13002);
PACKET_HANDLER_NAMED(GCTanWeiList, GCTanWeiListHandler_13006);
PACKET_HANDLER_NAMED(GCTanWeiPlayerList, GCTanWeiPlayerListHandler_13012);
PACKET_HANDLER_NAMED(GCModifyTanWeiName, GCModifyTanWeiNameHandler_13016);
PACKET_HANDLER_NAMED(GCTanWeiGoodUpdate, GCTanWeiGoodUpdateHandler_13018);

} // namespace Packets
