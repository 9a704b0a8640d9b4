/*
 * Reads counted guild entries into parallel vectors and computes their body size.
 */
#include "Packets/Faction/FactionZhuWeiList.h"

namespace Packets {

bool FactionZhuWeiList::Reads(SocketInputStream& in) {
    in >> m_nCount;
    // A zero or negative count skips the loop.
    for (int i = 0; i < m_nCount && !in.IsFailed(); ++i) {
        int32_t id = 0;
        std::string name;
        int32_t value = 0;
        in >> id >> name >> value;
        if (in.IsFailed())
            return false;
        m_vecFactionID.push_back(id);
        m_vecFactionName.push_back(name);
        m_vecValue.push_back(value);
    }
    return !in.IsFailed();
}

int FactionZhuWeiList::GetSize() const {
    int size = 2;
    // Sums the entries held, not m_nCount: one guild with a 3-byte name gives 2 + 13 = 15.
    for (const std::string& name : m_vecFactionName)
        size += 4 + 2 + static_cast<int>(name.size()) + 4;
    return size;
}

} // namespace Packets
