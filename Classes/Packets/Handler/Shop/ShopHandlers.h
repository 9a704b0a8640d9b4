#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {
// Raises the mall-list event with the tab's goods.
PACKET_HANDLER(GCMallList);
// Opens the quick-buy dialog on the running game scene's HUD.
PACKET_HANDLER(GCShopItemInfo);
// Raises the VIP progress event unless the message is marked invalid.
PACKET_HANDLER(GCVipInformation);
PACKET_HANDLER(GCVipGiftGet);
// Keeps the waiting gift in the VIP gift record and raises its event.
PACKET_HANDLER(GCVipGiftPrompt);
PACKET_HANDLER(GCVipGoodInformation);
// Copies the VIP privileges into the VIP record and shows the own badge.
PACKET_HANDLER_NAMED(GCVipPacket, GCVipPacketHandler_50084);
} // namespace Packets
