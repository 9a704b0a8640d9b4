// The wire forms of the task store's lists, as the task list message carries them.
#include "data/task/TaskData.h"
#include "data/task/TaskWire.h"

#include <algorithm>

namespace {
// Names the task store's source, not this file, in what the list readers report.
constexpr const char* kSource = "Classes/data/task/TaskData";
} // namespace

bool CTaskAcceptList::Reads(SocketInputStream& in) {
    // The limit passed here is the one GetSize uses, so both must change together with the array.
    return taskwire::readList(in, m_nCount, CTASK_ACCEPTMAX, "Accept Task", kSource,
                              [&](int i) { return Packets::readFields(in, m_accept[i]); });
}

bool CTaskAcceptList::Writes(SocketOutputStream& out) {
    return taskwire::writeList(out, m_nCount, [&](int i) { return Packets::writeFields(out, m_accept[i]); });
}

int CTaskAcceptList::GetSize() {
    int size = 1;
    // The second bound keeps a count above CTASK_ACCEPTMAX from reaching past the slots; an empty
    // list still measures 1.
    for (int i = 0; i < m_nCount && i < CTASK_ACCEPTMAX; ++i)
        size += Packets::fieldsSize(m_accept[i]);
    return size;
}

bool CTaskCompleteList::Reads(SocketInputStream& in) {
    return taskwire::readList(in, m_nCount, CTASK_COMPLETEMAX, "Complete Task", kSource,
                              [&](int i) { return Packets::readFields(in, m_complete[i]); });
}

bool CTaskCompleteList::Writes(SocketOutputStream& out) {
    return taskwire::writeList(out, m_nCount,
                               [&](int i) { return Packets::writeFields(out, m_complete[i]); });
}

int CTaskCompleteList::GetSize() {
    // Entries have a fixed size of 6, so no loop is needed: 3 entries give 2 + 6 * 3 = 20. The
    // clamp turns a negative count into 0.
    return 2 + 6 * std::max<int>(0, std::min<int>(m_nCount, CTASK_COMPLETEMAX));
}

namespace {

// One slot of the info list: its info, its reward and its extra value.
struct InfoSlot {
    // References into the list's three parallel arrays, so reading a slot fills the list itself; a
    // slot must not outlive its list.
    CTaskInfo& info;
    CTaskReward& reward;
    int32_t& extra;
    // Reading, writing and measuring all take their field order from here, so a change alters all
    // three alike.
    template <class V> void Fields(V& v) { v(info, reward, extra); }
};

InfoSlot slotOf(CTaskInfoList& list, int i) {
    return InfoSlot{list.m_info[i], list.m_reward[i], list.m_nExtra[i]};
}

} // namespace

bool CTaskInfoList::Reads(SocketInputStream& in) {
    return taskwire::readList(in, m_nCount, CTASK_INFOMAX, "Task Info", kSource, [&](int i) {
        InfoSlot slot = slotOf(*this, i);
        return Packets::readFields(in, slot);
    });
}

bool CTaskInfoList::Writes(SocketOutputStream& out) {
    return taskwire::writeList(out, m_nCount, [&](int i) {
        InfoSlot slot = slotOf(*this, i);
        return Packets::writeFields(out, slot);
    });
}

int CTaskInfoList::GetSize() {
    int size = 4;
    // Measures through the same slot that Writes uses, so a field added to InfoSlot is counted
    // too.
    for (int i = 0; i < m_nCount && i < CTASK_INFOMAX; ++i) {
        InfoSlot slot = slotOf(*this, i);
        size += Packets::fieldsSize(slot);
    }
    return size;
}
