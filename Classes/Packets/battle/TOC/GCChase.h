#pragma once
// Orders the own player to chase a target.
#include <cstdint>

#include "Packets/Handler/battle/GCChaseHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCChase : public ServerPacket<GCChase, 10906, GCChaseHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/battle/TOC/GCChase";
    // Only monsters (2) are chased.
    uint8_t m_nTargetKind = 0;
    int32_t m_nTargetID = 0;
    template <class V> void Fields(V& v) { v(m_nTargetKind, m_nTargetID); }
};

class GCChaseFactory : public PacketFactoryT<GCChase, 5> {};

} // namespace Packets
