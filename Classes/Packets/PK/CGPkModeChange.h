#pragma once
// Asks the server for another PK mode (0 peace, 1 team, 2 guild, 3 all); the
// display changes only when the server answers with the mode in force.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPkModeChange;
class CGPkModeChangeHandler : public ClientPacketHandler<CGPkModeChange> {};

class CGPkModeChange : public ClientPacket<CGPkModeChange, 10901, CGPkModeChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGPkModeChange";
    uint8_t m_nMode = 0;
    template <class V> void Fields(V& v) { v(m_nMode); }
};

class CGPkModeChangeFactory : public PacketFactoryT<CGPkModeChange, 1> {};

} // namespace Packets
