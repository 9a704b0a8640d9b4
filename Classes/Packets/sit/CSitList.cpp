#include "Packets/sit/CSitList.h"

namespace Packets {

CSitRecord CSitList::record(std::size_t i) const {
    CSitRecord out;
    out.m_nID = m_vecID[i];
    out.m_strName = m_vecName[i];
    out.m_nLevel = m_vecLevel[i];
    out.m_nValue2 = m_vecValue2[i];
    out.m_nValue3 = m_vecValue3[i];
    out.m_nLook = m_vecLook[i];
    return out;
}

void CSitList::add(const CSitRecord& record) {
    m_vecID.push_back(record.m_nID);
    m_vecName.push_back(record.m_strName);
    m_vecLevel.push_back(record.m_nLevel);
    m_vecValue2.push_back(record.m_nValue2);
    m_vecValue3.push_back(record.m_nValue3);
    m_vecLook.push_back(record.m_nLook);
}

void CSitList::clear() {
    m_vecID.clear();
    m_vecName.clear();
    m_vecLevel.clear();
    m_vecValue2.clear();
    m_vecValue3.clear();
    m_vecLook.clear();
}

std::vector<CSitRecord> CSitList::records() const {
    std::vector<CSitRecord> out;
    for (std::size_t i = 0; i < m_vecID.size(); ++i)
        out.push_back(record(i));
    return out;
}

// The records go through the shared counted reader (its bound on the count
// included) and are then split into the columns; a failed read keeps the
// columns as they were.
bool CSitList::Reads(SocketInputStream& in) {
    std::vector<CSitRecord> read;
    if (!counted::read<uint8_t>(in, read, SOURCE_PATH))
        return false;
    clear();
    for (const CSitRecord& one : read)
        add(one);
    return true;
}

bool CSitList::Writes(SocketOutputStream& out) {
    std::vector<CSitRecord> all = records();
    return counted::write<uint8_t>(out, all, SOURCE_PATH);
}

std::size_t CSitList::GetSize() {
    std::vector<CSitRecord> all = records();
    return counted::size<uint8_t>(all);
}

} // namespace Packets
