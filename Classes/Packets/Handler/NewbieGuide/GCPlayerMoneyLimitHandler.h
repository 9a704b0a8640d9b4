/*
 * Declares the handler that shows the money limit text.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCPlayerMoneyLimit);
} // namespace Packets
