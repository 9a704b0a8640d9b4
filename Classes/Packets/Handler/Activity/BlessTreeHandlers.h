#pragma once
// The handlers of the blessing tree's server messages: the tree's answer
// (event 464), the HUD badge count and the whole tree store (event 465).
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER_NAMED(GCBlessTreeUI, GCBlessTreeUIHandler_90246);
PACKET_HANDLER_NAMED(GCBlessTreeNum, GCBlessTreeNumHandler_90242);
PACKET_HANDLER_NAMED(GCBlessPackage, GCBlessPackageHandler_90244);
} // namespace Packets
