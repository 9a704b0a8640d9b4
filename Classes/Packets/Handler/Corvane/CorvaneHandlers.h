#pragma once
// The membership gift messages' handlers: they fill the four gift records and
// tell the membership window.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCCorvaneUpdatePackage);
PACKET_HANDLER(GCCorvaneLevelPackage);
PACKET_HANDLER(GCCorvaneNewHandPackage);
PACKET_HANDLER(GCCorvaneDayPackage);
PACKET_HANDLER(GCCorvaneReceiveSuccess);
} // namespace Packets
