#pragma once
// A weekly ring's information for its window: on success the task, the
// loop type (5 shows the ring), two values, a text, the info and reward
// records and an extra value; on refusal the server's text.
#include <cstdint>
#include <string>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/task/TaskData.h"

namespace Packets {

class GCTaskLoopInfo : public ServerPacket<GCTaskLoopInfo, 20022, GCTaskLoopInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopInfo";
    // A refusal is reported as soon as it is read.
    bool Reads(SocketInputStream& in) override;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nTaskID, m_nLoopType, m_nFirst, m_nSecond, m_strText, m_info, m_reward, m_nExtra);
        else
            v(m_text);
    }

    static constexpr int kShowRing = 5;

    uint8_t m_nResult = 0;
    int32_t m_nTaskID = -1;
    uint8_t m_nLoopType = 0;
    int16_t m_nFirst = 0;
    int16_t m_nSecond = 0;
    std::string m_strText;
    CTaskInfo m_info;
    CTaskReward m_reward;
    int32_t m_nExtra = -1;
    InterUTF m_text;
};

class GCTaskLoopInfoFactory : public PacketFactoryT<GCTaskLoopInfo, 1837> {};

} // namespace Packets
