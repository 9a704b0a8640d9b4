/*
 * Sends the enemy's role id as packet 10381. GCEnemyScout, 10382, brings either the map and point
 * or a refusal text, depending on its result byte.
 */
#pragma once
// Asks where an enemy is.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEnemyScout;
class CGEnemyScoutHandler : public ClientPacketHandler<CGEnemyScout> {};

class CGEnemyScout : public ClientPacket<CGEnemyScout, 10381, CGEnemyScoutHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOS/CGEnemyScout";
    // The enemy.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGEnemyScoutFactory : public PacketFactoryT<CGEnemyScout, 4> {};

} // namespace Packets
