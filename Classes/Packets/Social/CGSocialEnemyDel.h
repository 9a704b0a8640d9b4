/*
 * Sends the enemy's role id, four bytes, as packet 10343. GCSocialEnemyDel, 10344, is the server
 * message that reports the removal and again holds only an id.
 */
#pragma once
// Removes an enemy.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialEnemyDel;
class CGSocialEnemyDelHandler : public ClientPacketHandler<CGSocialEnemyDel> {};

class CGSocialEnemyDel : public ClientPacket<CGSocialEnemyDel, 10343, CGSocialEnemyDelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialEnemyDel";
    // The enemy.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

} // namespace Packets
