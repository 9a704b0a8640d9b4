#pragma once
// The handlers of the level race's server messages: the tiers, the ranking
// and the two time texts.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityContentLV);
PACKET_HANDLER(GCActivityRankLVData);
PACKET_HANDLER(GCActivityRankTime);
} // namespace Packets
