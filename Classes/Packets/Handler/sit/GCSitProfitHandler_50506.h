/*
 * Declares the handler of GCSitProfit; SitHandlers.cpp defines its ExecuteHandler.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCSitProfit, GCSitProfitHandler_50506);
} // namespace Packets
