#pragma once
// The handlers of the server's task messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCTaskList);
PACKET_HANDLER(GCTaskAccept);
PACKET_HANDLER(GCTaskSubmit);
PACKET_HANDLER(GCTaskCancel);
PACKET_HANDLER(GCTaskTrack);
PACKET_HANDLER(GCTaskLoopAccept);
PACKET_HANDLER(GCTaskLoopSubmit);
PACKET_HANDLER(GCTaskLoopCancel);
PACKET_HANDLER(GCTaskDeleteData);
PACKET_HANDLER(GCTaskLoopInfo);
PACKET_HANDLER(GCTaskTeleport);
} // namespace Packets
