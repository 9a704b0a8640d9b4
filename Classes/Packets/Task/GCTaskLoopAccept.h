#pragma once
// The answer to a weekly-ring accept: on success the task, its ring, its
// info and reward records and whether the client walks it on its own.
#include <cstdint>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/task/TaskData.h"

namespace Packets {

class GCTaskLoopAccept : public ServerPacket<GCTaskLoopAccept, 20000, GCTaskLoopAcceptHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopAccept";
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nTaskID, m_nRing, m_nUnused, m_info, m_reward, m_nExtra, m_nAutoRun);
        else
            v(m_text);
    }

    uint8_t m_nResult = 0;
    int32_t m_nTaskID = -1;
    int16_t m_nRing = 0;
    // Not read by the client.
    int16_t m_nUnused = 0;
    CTaskInfo m_info;
    CTaskReward m_reward;
    int32_t m_nExtra = 0;
    // 1: the client walks the ring on its own.
    int8_t m_nAutoRun = 0;
    InterUTF m_text;
};

class GCTaskLoopAcceptFactory : public PacketFactoryT<GCTaskLoopAccept, 1579> {};

} // namespace Packets
