#pragma once
// The play-time limit's notice text.
#include "Packets/Handler/GCPreventLost_10070Handler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPreventLost_10070 : public ServerPacket<GCPreventLost_10070, 10070, GCPreventLost_10070Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCPreventLost_10070";

    template <class V> void Fields(V& v) { v(m_notice); }

    InterUTF m_notice;
};

// A text with at most 255 arguments of at most 255 bytes.
class GCPreventLost_10070Factory : public PacketFactoryT<GCPreventLost_10070, 5 + 255 * (2 + 255)> {};

} // namespace Packets
