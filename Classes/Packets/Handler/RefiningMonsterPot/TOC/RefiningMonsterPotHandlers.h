/*
 * Declares the handlers that store demon pot records, settle a summons and pass on the one-key
 * result.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCRefiningMonsterpotShoujiPacket);
PACKET_HANDLER(GCRefiningMonsterpotTijiaoPacket);
PACKET_HANDLER(GCRefiningMonsterpotLianHuaPacket);
PACKET_HANDLER(GCRefiningMonsterpotZhaoHunPacket);
PACKET_HANDLER(GCDemonPotResult);
} // namespace Packets
