/*
 * Binds message 20076 to its handler; the body is a player id alone.
 */
#pragma once
// A player came back to life.
#include <cstdint>

#include "Packets/Handler/Player/GCPlayerReviveHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerRevive : public ServerPacket<GCPlayerRevive, 20076, GCPlayerReviveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCPlayerRevive";
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

// The maximum equals the four bytes of m_nPlayerID and has to grow with any new field.
class GCPlayerReviveFactory : public PacketFactoryT<GCPlayerRevive, 4> {};

} // namespace Packets
