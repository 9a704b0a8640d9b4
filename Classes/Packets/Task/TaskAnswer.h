#pragma once
// The server's task answers that share a body: the result, then on success
// the task id (and, for a weekly ring, its completion count), on refusal the
// server's text.
#include <cstdint>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Self, PacketID Id, class Handler>
class TaskResultAnswer : public ServerPacket<Self, Id, Handler> {
public:
    // Nonzero: done.
    uint8_t m_nResult = 0;
    int32_t m_nTaskID = -1;
    InterUTF m_text;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nTaskID);
        else
            v(m_text);
    }
};

template <class Self, PacketID Id, class Handler>
class TaskLoopResultAnswer : public ServerPacket<Self, Id, Handler> {
public:
    uint8_t m_nResult = 0;
    int32_t m_nTaskID = -1;
    int16_t m_nCount = 0;
    InterUTF m_text;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nTaskID, m_nCount);
        else
            v(m_text);
    }
};

// The answer to a task accept.
class GCTaskAccept : public TaskResultAnswer<GCTaskAccept, 10262, GCTaskAcceptHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskAccept";
};
class GCTaskAcceptFactory : public PacketFactoryT<GCTaskAccept, 266> {};

// The answer to a task hand-in.
class GCTaskSubmit : public TaskResultAnswer<GCTaskSubmit, 10264, GCTaskSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskSubmit";
};
class GCTaskSubmitFactory : public PacketFactoryT<GCTaskSubmit, 266> {};

// The answer to giving up a task.
class GCTaskCancel : public TaskResultAnswer<GCTaskCancel, 10266, GCTaskCancelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskCancel";
};
class GCTaskCancelFactory : public PacketFactoryT<GCTaskCancel, 266> {};

// The answer to a weekly-ring hand-in, with its completion count.
class GCTaskLoopSubmit : public TaskLoopResultAnswer<GCTaskLoopSubmit, 20002, GCTaskLoopSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopSubmit";
};
class GCTaskLoopSubmitFactory : public PacketFactoryT<GCTaskLoopSubmit, 268> {};

// The answer to giving up a weekly ring, with its completion count.
class GCTaskLoopCancel : public TaskLoopResultAnswer<GCTaskLoopCancel, 20004, GCTaskLoopCancelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskLoopCancel";
};
class GCTaskLoopCancelFactory : public PacketFactoryT<GCTaskLoopCancel, 268> {};

} // namespace Packets
