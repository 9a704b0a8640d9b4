#pragma once
// The shape of the task requests whose body is the task id alone.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Self, PacketID Id, class Handler>
class TaskIdRequest : public ClientPacket<Self, Id, Handler> {
public:
    int32_t m_nTaskID = -1;
    template <class V> void Fields(V& v) { v(m_nTaskID); }
};

} // namespace Packets
