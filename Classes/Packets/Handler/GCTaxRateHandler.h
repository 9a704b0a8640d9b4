/*
 * Declares the handler that stores the tax rate as a fraction.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCTaxRate);
} // namespace Packets
