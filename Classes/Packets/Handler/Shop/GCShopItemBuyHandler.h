#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
// Shows the refusal's text; a purchase made shows nothing.
PACKET_HANDLER(GCShopItemBuy);
} // namespace Packets
