#pragma once
// The shapes of the server's task answers that share a body: the result,
// then on success the task id (and, for a weekly ring, its completion count),
// on refusal the server's text.
#include <cstdint>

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

} // namespace Packets
