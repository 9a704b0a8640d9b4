/*
 * Declares the handler of GCSitList; SitHandlers.cpp defines its ExecuteHandler.
 */
#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCSitList, GCSitListHandler_50508);
} // namespace Packets
