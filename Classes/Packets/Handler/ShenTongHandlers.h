#pragma once
// The handlers of the divine-power profile and of the owned titles: 0 when
// handled, 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

// In the game scene only: the own divine power, and the profile to the HUD.
PACKET_HANDLER_NAMED(GCShenTong, GCShenTongHandler_40028);
// Marks each title owned in the character window's title chooser while it is built.
PACKET_HANDLER(GCSpaceName_51004);

} // namespace Packets
