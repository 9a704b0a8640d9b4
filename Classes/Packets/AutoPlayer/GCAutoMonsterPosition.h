#pragma once
// The server cell automatic fighting walks the own player to.
#include <cstdint>

#include "Packets/Handler/AutoPlayer/GCAutoMonsterPositionHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoMonsterPosition
    : public ServerPacket<GCAutoMonsterPosition, 40110, GCAutoMonsterPositionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoMonsterPosition";
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    template <class V> void Fields(V& v) { v(m_nX, m_nY); }
};

class GCAutoMonsterPositionFactory : public PacketFactoryT<GCAutoMonsterPosition, 4> {};

} // namespace Packets
