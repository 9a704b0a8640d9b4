#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
// A purchase or a sale moves the running guide past its shop step.
PACKET_HANDLER(GCNPCShopItemBuy);
PACKET_HANDLER(GCNPCShopItemSell);
// Changes nothing on the client.
PACKET_HANDLER(GCNPCShopFixInfo);
// Shows the server's text.
PACKET_HANDLER(GCNPCShopFix);
} // namespace Packets
