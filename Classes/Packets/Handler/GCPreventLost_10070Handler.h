/*
 * Declares the handler that shows a server notice as a tip.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCPreventLost_10070);
} // namespace Packets
