#pragma once
// The handlers of the demon-tower and timed boss messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCZhenmotaStart);
PACKET_HANDLER_NAMED(GCBossStart, GCBossStartHandler_85356);
PACKET_HANDLER(GCZhenmotaDamageRanking);
PACKET_HANDLER(GCZhenmotaMyDamage);
} // namespace Packets
