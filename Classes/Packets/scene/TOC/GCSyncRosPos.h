/*
 * Brings a player id and a grid point from the server, in that order, to the handler named in the
 * packet's base.
 */
#pragma once
// The server's correction of the own player's grid point.
#include <cstdint>

#include "Packets/Handler/scene/GCSyncRosPosHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSyncRosPos : public ServerPacket<GCSyncRosPos, 30000, GCSyncRosPosHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOC/GCSyncRosPos";
    int32_t m_nPlayerID = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nX, m_nY); }
};

// The 8 is the id's 4 bytes plus 2 for each coordinate.
class GCSyncRosPosFactory : public PacketFactoryT<GCSyncRosPos, 8> {};

} // namespace Packets
