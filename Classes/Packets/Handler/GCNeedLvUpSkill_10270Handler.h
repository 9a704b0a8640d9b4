/*
 * Declares the handler that files a skill as ready to level up.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCNeedLvUpSkill_10270);
} // namespace Packets
