/*
 * Declares, through the shared macro, one separately named handler per buff message.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCPlayerBuffPacket, GCBuffHandler);
PACKET_HANDLER_NAMED(GCPlayerBuffDelPacket, GCBuffDelHandler);
} // namespace Packets
