#pragma once
// The handlers of the login rewards' server messages: the sign-in calendar,
// the seven-day list and the login gift board.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCSignList);
PACKET_HANDLER(GCActivitySevenDay);
PACKET_HANDLER(GCActivitySevenDayGet);
PACKET_HANDLER(GCLoginGift);
PACKET_HANDLER(GCLoginGiftGet);
} // namespace Packets
