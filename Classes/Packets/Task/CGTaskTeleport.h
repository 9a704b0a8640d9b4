#pragma once
// Asks to be carried to a task's target: the map, the cell, the radius and
// the NPC there.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTaskTeleport;
class CGTaskTeleportHandler : public ClientPacketHandler<CGTaskTeleport> {};

class CGTaskTeleport : public ClientPacket<CGTaskTeleport, 20027, CGTaskTeleportHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskTeleport";
    int32_t m_nTaskID = -1;
    int32_t m_nSceneID = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int32_t m_nDistance = 0;
    int32_t m_nNpcID = 0;
    template <class V> void Fields(V& v) { v(m_nTaskID, m_nSceneID, m_nX, m_nY, m_nDistance, m_nNpcID); }
};

class CGTaskTeleportFactory : public PacketFactoryT<CGTaskTeleport, 20> {};

} // namespace Packets
