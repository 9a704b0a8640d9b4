#pragma once
// The handlers of the update bulletin's server messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCUpdateBulletinList);
PACKET_HANDLER(GCUpdateBulletinRecive);
} // namespace Packets
