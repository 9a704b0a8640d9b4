/*
 * Converts between records on the wire and four parallel lists, where one index across the lists
 * makes one record.
 */
#include "Packets/NewbieGuide/CAllId.h"

#include <algorithm>

namespace Packets {

bool CAllId::Reads(SocketInputStream& in) {
    std::vector<Entry> entries;
    // Filling a local list first leaves the members unchanged when the read fails.
    if (!counted::readItems<uint8_t>(in, entries))
        return false;
    m_vecValue0.clear();
    m_vecValue1.clear();
    m_vecValue2.clear();
    m_vecValue3.clear();
    for (const Entry& entry : entries) {
        m_vecValue0.push_back(entry.value0);
        m_vecValue1.push_back(entry.value1);
        m_vecValue2.push_back(entry.value2);
        m_vecValue3.push_back(entry.value3);
    }
    return true;
}

bool CAllId::Writes(SocketOutputStream& out) {
    const std::size_t n = count();
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i)
        entries[i] = Entry{m_vecValue0[i], m_vecValue1[i], m_vecValue2[i], m_vecValue3[i]};
    return counted::writeItems<uint8_t>(out, entries);
}

std::size_t CAllId::count() const {
    // The shortest list decides, which keeps the indexing in Writes in range.
    return std::min({m_vecValue0.size(), m_vecValue1.size(), m_vecValue2.size(), m_vecValue3.size()});
}

std::size_t CAllId::GetSize() const {
    // One count byte plus 4 + 2 + 2 + 4 per record: two records take 25 bytes.
    return 1 + 12 * count();
}

} // namespace Packets
