/*
 * Declares the handler that takes in a weapon comparison result.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCCompareWeapon);
} // namespace Packets
