#pragma once
// A magic-weapon companion walks along a path from a start cell.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicWalkHandler.h"
#include "Packets/Player/CPathList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicWalk : public ServerPacket<GCMagicWalk, 50824, GCMagicWalkHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicWalk";
    int32_t m_nMagicID = 0;
    CMagicPathList m_path;
    template <class V> void Fields(V& v) { v(m_nMagicID, m_path); }
};

class GCMagicWalkFactory : public PacketFactoryT<GCMagicWalk, 110> {};

} // namespace Packets
