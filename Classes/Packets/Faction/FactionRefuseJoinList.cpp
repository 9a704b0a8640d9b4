/*
 * Reads a counted list of names into a fixed array and computes the body size those names account
 * for.
 */
#include "Packets/Faction/FactionRefuseJoinList.h"

#include <algorithm>

#include "common/utils/MyAssert.h"

namespace Packets {

bool FactionRefuseJoinList::Reads(SocketInputStream& in) {
    in >> m_nCount;
    if (in.IsFailed())
        return false;
    // Reporting does not end the read; the clamp below keeps the loop inside the array.
    if (m_nCount > FACTIONREFUSEJOINLIST_MAX)
        MyAssert("Classes/Packets/Faction/GCFactionRefuseJoinList", __LINE__, "Reads",
                 "m_nCount<=FACTIONREFUSEJOINLIST_MAX", "Faction Refuse Join Player Num %d>%d", m_nCount,
                 FACTIONREFUSEJOINLIST_MAX);
    const int count = readCount();
    for (int i = 0; i < count && !in.IsFailed(); ++i)
        in >> m_arrPlayerName[i];
    return !in.IsFailed();
}

int FactionRefuseJoinList::readCount() const {
    // A count of -1 gives 0 and 600 gives 512.
    return std::clamp<int>(m_nCount, 0, FACTIONREFUSEJOINLIST_MAX);
}

int FactionRefuseJoinList::GetSize() const {
    // 2 for the count, then 2 plus the length per name: names of 3 and 5 bytes give 14.
    int size = 2;
    const int count = readCount();
    for (int i = 0; i < count; ++i)
        size += 2 + static_cast<int>(m_arrPlayerName[i].size());
    return size;
}

} // namespace Packets
