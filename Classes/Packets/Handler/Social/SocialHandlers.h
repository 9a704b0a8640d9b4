/*
 * Declares one handler class for each social message. Those of the friend, enemy, blacklist and
 * recent-contact lists refill the shared social store, and those of the deletions ask the server
 * for the list again.
 */
#pragma once
// The handler classes of the social server messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCSearchPlayers);
PACKET_HANDLER(GCSocialFriendAdd);
PACKET_HANDLER(GCSocialFriendAddBe);
PACKET_HANDLER(GCSocialFriendsList);
PACKET_HANDLER(GCSocialFriendDelete);
PACKET_HANDLER(GCSocialRecentContacts);
PACKET_HANDLER(GCSocialRecentContact_DEL);
PACKET_HANDLER(GCSocialEnemy);
PACKET_HANDLER(GCSocialEnemyDel);
PACKET_HANDLER(GCSocialBAdd);
PACKET_HANDLER(GCSocialBlack);
PACKET_HANDLER(GCSocialBDelete);
PACKET_HANDLER(GCEnemyScout);
PACKET_HANDLER(GCSocialTrainingDecide);
PACKET_HANDLER(GCSocialTraining);
} // namespace Packets
