#pragma once
// The handlers of the divination messages: the state (event 401) and the
// drawn result as a DivineResultData record (event 402).
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCDivineUI, GCDivineUIHandler_53928);
PACKET_HANDLER_NAMED(GCDivineResult, GCDivineResultHandler_53930);
} // namespace Packets
