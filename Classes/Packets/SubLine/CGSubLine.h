#pragma once
// Asks to move to another line of the current map.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSubLine;
class CGSubLineHandler : public ClientPacketHandler<CGSubLine> {};

class CGSubLine : public ClientPacket<CGSubLine, 10111, CGSubLineHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SubLine/CGSubLine";
    // The line wanted.
    uint8_t m_nLine = 0;
    template <class V> void Fields(V& v) { v(m_nLine); }
};

class CGSubLineFactory : public PacketFactoryT<CGSubLine, 1> {};

} // namespace Packets
