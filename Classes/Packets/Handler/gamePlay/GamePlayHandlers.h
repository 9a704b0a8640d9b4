#pragma once
// The handlers of the daily gameplay and escort messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCGamePlayFB);
PACKET_HANDLER(GCGamePlayBoss);
PACKET_HANDLER(GCGamePlayBossInfo);
PACKET_HANDLER(GCGamePlayEveryDay);
PACKET_HANDLER(GCGamePlayBiZuo);
PACKET_HANDLER_NAMED(GCHuSong, GCHuSongHandler_20030);
} // namespace Packets
