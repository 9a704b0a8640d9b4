#pragma once
// The own player's walk, announced in chunks of at most ten steps; a stop is
// the player's cell with no step.
#include "Packets/Player/CPathList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWalk;
class CGWalkHandler : public ClientPacketHandler<CGWalk> {};

class CGWalk : public ClientPacket<CGWalk, 10061, CGWalkHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/CGWalk";
    CPathList m_path;
    template <class V> void Fields(V& v) { v(m_path); }
};

// At most 5 + 100 step bytes + one odd step byte.
class CGWalkFactory : public PacketFactoryT<CGWalk, 106> {};

} // namespace Packets
