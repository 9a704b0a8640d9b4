#pragma once
// Whether a monster carries a drop, for the target panel's drop mark.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterDiaoLuoHandler_90004.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterLiaoLuo : public ServerPacket<GCMonsterLiaoLuo, 90004, GCMonsterDiaoLuoHandler_90004> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterLiaoLuo";
    int32_t m_nMonsterID = 0;
    // 1: the drop mark shows.
    uint8_t m_nDrop = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID, m_nDrop); }
};

class GCMonsterLiaoLuoFactory : public PacketFactoryT<GCMonsterLiaoLuo, 5> {};

} // namespace Packets
