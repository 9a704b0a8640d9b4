/*
 * Declares the entry points for the herbal garden's messages, each named after its message with
 * Handler added.
 */
#pragma once
// The handlers of the herbal garden's server messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCOpenFarm);
PACKET_HANDLER(GCcheckOtherFarm);
// From here to GCPest the handlers only check for null and change nothing.
PACKET_HANDLER(GCReclamation);
PACKET_HANDLER(GCSowing);
PACKET_HANDLER(GCFertilize);
PACKET_HANDLER(GCReceipt);
PACKET_HANDLER(GCWeeding);
PACKET_HANDLER(GCPest);
PACKET_HANDLER(GCFriends);
PACKET_HANDLER(GCPlantStateChange);
PACKET_HANDLER(GCExtension);
PACKET_HANDLER(GCSeedlist);
PACKET_HANDLER(GCOpenAlchemyfurnace);
PACKET_HANDLER(GCAlchemyfurnace);
PACKET_HANDLER(GCAmmoInfo);
PACKET_HANDLER(GCOpenRefiningpharmacists);
} // namespace Packets
