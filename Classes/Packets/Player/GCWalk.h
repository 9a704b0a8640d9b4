#pragma once
// Another player walks along a path from a start cell.
#include <cstdint>

#include "Packets/Handler/Player/GCWalkHandler.h"
#include "Packets/Player/CPathList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCWalk : public ServerPacket<GCWalk, 10062, GCWalkHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCWalk";
    int32_t m_nPlayerID = 0;
    CPathList m_path;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_path); }
};

class GCWalkFactory : public PacketFactoryT<GCWalk, 110> {};

} // namespace Packets
