#pragma once
// The handlers of the auto-battle and PK-mode messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCPKMode, GCPKModeHandler_10902);
PACKET_HANDLER_NAMED(GCGuaJi, GCGuaJiHandler_50586);
PACKET_HANDLER(GCHook);
PACKET_HANDLER(GCHookList);
PACKET_HANDLER_NAMED(GCHook_2, GCHookHandler_2);
} // namespace Packets
