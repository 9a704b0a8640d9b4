#pragma once
// The handlers of the achievement messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCAchieveList);
PACKET_HANDLER(GCAchieveAcquire);
PACKET_HANDLER(GCAchieveLingQu);
} // namespace Packets
