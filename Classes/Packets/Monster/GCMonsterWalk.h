#pragma once
// A monster walks along a path from a start cell.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterWalkHandler.h"
#include "Packets/Player/CPathList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterWalk : public ServerPacket<GCMonsterWalk, 10094, GCMonsterWalkHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterWalk";
    int32_t m_nMonsterID = 0;
    CMonsterPathList m_path;
    template <class V> void Fields(V& v) { v(m_nMonsterID, m_path); }
};

class GCMonsterWalkFactory : public PacketFactoryT<GCMonsterWalk, 110> {};

} // namespace Packets
