/*
 * Declares the handler that passes a weapon message to the guide.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCFristWeapon);
} // namespace Packets
