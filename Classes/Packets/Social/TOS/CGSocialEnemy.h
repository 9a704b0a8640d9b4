/*
 * Sends one kind byte as packet 10341. The entries come in GCSocialEnemy, 10342, which refuses a
 * list of more than 50 instead of cutting it short.
 */
#pragma once
// Asks for the enemies list.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialEnemy;
class CGSocialEnemyHandler : public ClientPacketHandler<CGSocialEnemy> {};

class CGSocialEnemy : public ClientPacket<CGSocialEnemy, 10341, CGSocialEnemyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOS/CGSocialEnemy";
    // Always 0.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGSocialEnemyFactory : public PacketFactoryT<CGSocialEnemy, 1> {};

} // namespace Packets
