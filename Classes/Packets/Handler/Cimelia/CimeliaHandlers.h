#pragma once
// The treasure answers' handlers: 0 when handled, 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

// The first six treasures into the store, then the HUD's list refresh.
PACKET_HANDLER_NAMED(GCCimeliaListResp, GCCimeliaListHandler);
// The seven values of an owned treasure, then the HUD's values refresh.
PACKET_HANDLER_NAMED(GCCimeliaInfoResp, GCCimeliaInfoHandler);
// The battle state of an owned treasure, then the HUD's battle refresh.
PACKET_HANDLER_NAMED(GCCimeliaFightResp, GCCimeliaFightHandler);
// The artifact window's three answers, handed to its logic.
PACKET_HANDLER_NAMED(GCCimeliaArtifactResp, GCCimeliaArtifactHandler);
PACKET_HANDLER_NAMED(GCCimeliaUpgradeInfoResp, GCCimeliaUpgradeInfoHandler);
PACKET_HANDLER_NAMED(GCCimeliaUpgradeResp, GCCimeliaUpgradeHandler);

} // namespace Packets
