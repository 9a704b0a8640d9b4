#pragma once
// The handlers of the mount messages: one static ExecuteHandler each,
// answering 0 when handled and 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCHorseAttributeTS);
PACKET_HANDLER(GCHorseAttributeJJ);
PACKET_HANDLER(GCHorseUpgrade);
PACKET_HANDLER(GCHorseList);
PACKET_HANDLER(GCHorse);
PACKET_HANDLER(GCHorseUp);
PACKET_HANDLER(GCHorseDown);
PACKET_HANDLER(GCHorseFree);
PACKET_HANDLER(GCHorseUpDelay);
PACKET_HANDLER(GCAddHorseField);
PACKET_HANDLER(GCUIStoreHouseHorseLookUp);
PACKET_HANDLER(GCUIStoreHouseHorseMove);
PACKET_HANDLER(GCOtherPlayerHorseState);

} // namespace Packets
