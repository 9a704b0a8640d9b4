#pragma once
// The handlers of the skill exchange's server messages: each hands the
// message's values to the exchange window's logic through its callback event
// and keeps no state of its own; 0 when handled, 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCOpenSkillExchange);
PACKET_HANDLER(GCExtractSkill);
PACKET_HANDLER(GCGetSkill);

} // namespace Packets
