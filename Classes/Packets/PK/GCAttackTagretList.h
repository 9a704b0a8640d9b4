/*
 * Binds message 10088 to its handler and carries an operation byte and a player id, in that order
 * on the wire.
 */
#pragma once
// A player starts (2) or stops (3) fighting the own player.
#include <cstdint>

#include "Packets/Handler/PK/GCAttackTagretListHandler_10088.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAttackTagretList : public ServerPacket<GCAttackTagretList, 10088, GCAttackTagretListHandler_10088> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCAttackTagretList";
    static constexpr int8_t kAdd = 2;
    static constexpr int8_t kRemove = 3;
    // Starts at 0, which is neither kAdd nor kRemove, so a message not yet read matches neither
    // operation.
    int8_t m_nOperation = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nOperation, m_nPlayerID); }
};

class GCAttackTagretListFactory : public PacketFactoryT<GCAttackTagretList, 5> {};

} // namespace Packets
