#pragma once
// The handlers of the forge answers: 0 when handled, 1 when one failed. They
// reach the forge controller through the game scene's HUD and its forge
// window, and do nothing when either is missing.
#include "common/Packet/PacketHandler.h"

class UIEquipStrengthNewLogic;

namespace Packets {

PACKET_HANDLER(GCEquipStrengThen);
PACKET_HANDLER(GCEquipPropertyReset);
PACKET_HANDLER(GCEquipDegreePromote);
PACKET_HANDLER(GCEquipStrengthQuery);
PACKET_HANDLER(GCEquipProperty);
PACKET_HANDLER(GCEquipStrengThenError);
PACKET_HANDLER(GCEquipPropertyChange);
PACKET_HANDLER(GCInlayGem);
PACKET_HANDLER(GCPopGem);
PACKET_HANDLER_NAMED(GCSyntheticGems, GCSyntheticGemsHandler_50194);
// Reaches the item unite page through the HUD's gem synthesis shell.
PACKET_HANDLER(GCItemUnite);

// The forge controller while the game scene runs with its HUD and the forge
// window exists; null otherwise.
UIEquipStrengthNewLogic* runningForgeLogic();

// The message text shown for a refusal code of the forge; 0 for a code
// that shows nothing.
int forgeErrorText(int code);

} // namespace Packets
