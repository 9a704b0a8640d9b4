// The task messages whose reading goes beyond their field lists.
#include "Packets/Task/GCTaskDeleteData.h"
#include "Packets/Task/GCTaskLoopInfo.h"
#include "data/task/TaskWire.h"

namespace Packets {

// Moves a list of task ids through the taskwire helpers, one id per callback, and adds a refusal
// report to the reading of GCTaskLoopInfo. Reading passes kMax as the limit because the ids land
// in a fixed array of that size.
bool CTaskIDList::Reads(SocketInputStream& in) {
    return taskwire::readList(in, m_nCount, kMax, "Delete Task", GCTaskDeleteData::SOURCE_PATH, [&](int i) {
        in >> m_nTaskID[i];
        return !in.IsFailed();
    });
}

// m_nCount must not exceed kMax on entry: no limit is passed here, and the callback indexes the
// array directly.
bool CTaskIDList::Writes(SocketOutputStream& out) {
    return taskwire::writeList(out, m_nCount, [&](int i) {
        out << m_nTaskID[i];
        return true;
    });
}

bool GCTaskLoopInfo::Reads(SocketInputStream& in) {
    // The base is named because a plain Reads call would enter this override again.
    const bool read = ServerPacket<GCTaskLoopInfo, PACKET_ID, GCTaskLoopInfoHandler>::Reads(in);
    // m_nResult starts at 0, the refusal value, so read is tested first; otherwise a failed read
    // could be reported as a refusal.
    if (read && m_nResult == 0)
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
    // A refusal that was read in full still returns true.
    return read;
}

} // namespace Packets
