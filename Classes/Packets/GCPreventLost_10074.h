#pragma once
// The cumulative play time in seconds, for the play-time limit.
#include <cstdint>

#include "Packets/Handler/GCPreventLost_10074Handler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPreventLost_10074 : public ServerPacket<GCPreventLost_10074, 10074, GCPreventLost_10074Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCPreventLost_10074";

    template <class V> void Fields(V& v) { v(m_nPlayTime); }

    int32_t m_nPlayTime = 0;
};

class GCPreventLost_10074Factory : public PacketFactoryT<GCPreventLost_10074, 4> {};

} // namespace Packets
