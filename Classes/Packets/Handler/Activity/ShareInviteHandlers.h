#pragma once
// The handlers of the share, invite and gift-code messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCShare);
PACKET_HANDLER(GCShareSpace);
PACKET_HANDLER(GCShareReward);
PACKET_HANDLER(GCInviteList);
PACKET_HANDLER(GCInviteReward);
PACKET_HANDLER(GCActivityCDKey);
} // namespace Packets
