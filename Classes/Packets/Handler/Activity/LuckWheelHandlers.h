#pragma once
// The handlers of the lucky wheel's server messages: the prize list (event
// 460) and the drawn prize (event 462).
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityLuckWheelInfo);
PACKET_HANDLER(GCActivityLuckWheelInfoLottery);
} // namespace Packets
