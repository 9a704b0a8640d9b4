/*
 * Declares the handler that applies the black market update message.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCDemonBlackMarketUpdate);
} // namespace Packets
