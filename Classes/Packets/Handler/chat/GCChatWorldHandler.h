/*
 * Declares the handler of GCChatWorld through the shared packet handler macro.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCChatWorld);
} // namespace Packets
