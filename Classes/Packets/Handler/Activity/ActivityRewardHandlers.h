#pragma once
// The handlers of the activity entries' server messages: the reward list and
// its badge flags, the online reward's countdown and end, and the
// limited-time activities' list, details and claims.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityRewardList);
PACKET_HANDLER(GCActivityListInfo);
PACKET_HANDLER(GCActivityLvUper);
PACKET_HANDLER(GCActivityLvUperEnd);
PACKET_HANDLER(GCActivityTime);
PACKET_HANDLER(GCActivityTimeType);
PACKET_HANDLER(GCActivityTimeReceive);
} // namespace Packets
