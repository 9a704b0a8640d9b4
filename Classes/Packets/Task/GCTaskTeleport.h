#pragma once
// The server carried the player to a task's target: the task is tracked
// once the scene is entered.
#include <cstdint>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTaskTeleport : public ServerPacket<GCTaskTeleport, 20028, GCTaskTeleportHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskTeleport";
    template <class V> void Fields(V& v) { v(m_nTaskID); }

    int32_t m_nTaskID = -1;
};

class GCTaskTeleportFactory : public PacketFactoryT<GCTaskTeleport, 4> {};

} // namespace Packets
