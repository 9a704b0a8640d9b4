#pragma once
// The handlers of the cross-server team duel's server messages. The client
// messages carry no handler work.
#include "common/Packet/PacketHandler.h"

class TeamServerDuelData;

namespace Packets {

PACKET_HANDLER(GCTeamServerDuel);
PACKET_HANDLER(GCTeamServerDuelAdd);
PACKET_HANDLER(GCKuaFu);
PACKET_HANDLER(GCDaDaoDuXing);

// The duel state as the window takes it (auto-released): the own numbers, and
// per opponent its figure record and its badge goods id.
TeamServerDuelData* teamServerDuelData(GCTeamServerDuel& packet);

} // namespace Packets
