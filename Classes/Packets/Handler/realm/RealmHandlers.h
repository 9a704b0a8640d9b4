#pragma once
// The handlers of the realm messages: 0 when handled, 1 when it failed.
#include "common/Packet/PacketHandler.h"

namespace Packets {

PACKET_HANDLER(GCRealm);
PACKET_HANDLER(GCRealmUpdate);
PACKET_HANDLER(GCRealmUpdateVariation);
PACKET_HANDLER(GCRealmUpdateDelay);

} // namespace Packets
