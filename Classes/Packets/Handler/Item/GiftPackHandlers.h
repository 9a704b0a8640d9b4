#pragma once
// The handlers of the achievement gift's and the novice pack's server messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCAchieveGiftList);
PACKET_HANDLER(GCAchieveGiftLotto);
PACKET_HANDLER(GCAchieveGiftPrize);
PACKET_HANDLER(GCPackageUpGradeList);
PACKET_HANDLER(GCPackageUpGradeListGet);
} // namespace Packets
