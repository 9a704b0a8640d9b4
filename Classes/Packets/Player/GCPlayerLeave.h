/*
 * Binds message 10080 to its handler, with a player id as the whole body.
 */
#pragma once
// A player leaves the view.
#include <cstdint>

#include "Packets/Handler/Player/GCPlayerLeaveHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerLeave : public ServerPacket<GCPlayerLeave, 10080, GCPlayerLeaveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCPlayerLeave";
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

// Four bytes are the one int32_t; a field added to Fields must raise this maximum.
class GCPlayerLeaveFactory : public PacketFactoryT<GCPlayerLeave, 4> {};

} // namespace Packets
