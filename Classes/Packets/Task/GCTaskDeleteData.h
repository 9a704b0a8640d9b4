#pragma once
// Tasks the server forgot: each leaves the accepted and the completed lists.
#include <cstdint>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/task/TaskData.h"

namespace Packets {

// The count (uint32, at most 30), then the task ids.
struct CTaskIDList {
    static constexpr int kMax = CTASK_ACCEPTMAX;
    uint32_t m_nCount = 0;
    int32_t m_nTaskID[kMax] = {};

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize() const { return 4 + 4 * static_cast<int>(m_nCount); }
};

class GCTaskDeleteData : public ServerPacket<GCTaskDeleteData, 20020, GCTaskDeleteDataHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskDeleteData";
    template <class V> void Fields(V& v) { v(m_ids); }

    CTaskIDList m_ids;
};

class GCTaskDeleteDataFactory : public PacketFactoryT<GCTaskDeleteData, 124> {};

} // namespace Packets
