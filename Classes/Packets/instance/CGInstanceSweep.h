#pragma once
// Sweeps a dungeon by its model id: finished at once for its rewards.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceSweep;
class CGInstanceSweepHandler : public ClientPacketHandler<CGInstanceSweep> {};

class CGInstanceSweep : public ClientPacket<CGInstanceSweep, 10741, CGInstanceSweepHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceSweep";
    int32_t m_nInstanceModelID = 0;
    template <class V> void Fields(V& v) { v(m_nInstanceModelID); }
};

class CGInstanceSweepFactory : public PacketFactoryT<CGInstanceSweep, 4> {};

} // namespace Packets
