#pragma once
// The whole task store as the server keeps it, sent at login: the accepted
// tasks with their progress, the completed tasks and the weekly-ring records.
#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/task/TaskData.h"

namespace Packets {

class GCTaskList : public ServerPacket<GCTaskList, 10260, GCTaskListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskList";
    template <class V> void Fields(V& v) { v(m_acceptList, m_completeList, m_infoList); }

    CTaskAcceptList m_acceptList;
    CTaskCompleteList m_completeList;
    CTaskInfoList m_infoList;
};

// Full lists may reach 105,595 bytes, more than one frame of the socket
// client carries.
class GCTaskListFactory : public PacketFactoryT<GCTaskList, 105595> {};

} // namespace Packets
