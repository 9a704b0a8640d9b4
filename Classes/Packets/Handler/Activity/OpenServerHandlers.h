#pragma once
// The handlers of the open-server activity's server messages and of the
// open-server notice.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCActivityOpenServerResp);
PACKET_HANDLER(GCActivityOpenServerType1Resp);
PACKET_HANDLER(GCActivityOpenServerType2Resp);
PACKET_HANDLER(GCActivityOpenServerType3Resp);
PACKET_HANDLER(GCActivityOpenServerAwardResp);
PACKET_HANDLER(GCUIOSN);
PACKET_HANDLER(GCUIOSNBoss);
} // namespace Packets
