/*
 * Declares the handler that updates stored skills' extra values.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCUpdateWugongExtra);
} // namespace Packets
