/*
 * Reads and writes the counted gem list of a forge answer and sizes the answer as a whole.
 * GetPacketSize consults knownKind only to report a flagged answer of an unlisted kind; the size
 * comes from Fields either way.
 */
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"

namespace Packets {

bool EquipGemSlots::Reads(SocketInputStream& in) {
    in >> m_nCount;
    if (in.IsFailed())
        return false;
    // m_gems has five places, so a count of 6 must stop here; zeroing it leaves GetSize at 1 and
    // later loops empty.
    if (m_nCount > kMaxGems) {
        MyAssert(GCEquipStrengthQuery::SOURCE_PATH, __LINE__, "Reads", "FALSE", "%d gems", m_nCount);
        m_nCount = 0;
        return false;
    }
    for (int i = 0; i < m_nCount; ++i)
        in >> m_gems[i].m_nGoodsID >> m_gems[i].m_nSlot;
    return !in.IsFailed();
}

bool EquipGemSlots::Writes(SocketOutputStream& out) {
    if (m_nCount > kMaxGems)
        return false;
    out << m_nCount;
    for (int i = 0; i < m_nCount; ++i)
        out << m_gems[i].m_nGoodsID << m_gems[i].m_nSlot;
    return !out.IsFailed();
}

// These cases must match the payload cases in Fields.
bool GCEquipStrengthQuery::knownKind(int kind) {
    switch (kind) {
    case EQUIP_QUERY_STAR_UP:
    case EQUIP_QUERY_PROPERTY_COST:
    case EQUIP_QUERY_GRADE_UP:
    case EQUIP_QUERY_UNITE:
    case EQUIP_QUERY_GEM_SYNTHESIS:
    case EQUIP_QUERY_GEMS:
        return true;
    default:
        return false;
    }
}

int GCEquipStrengthQuery::GetPacketSize() {
    if (hasPayload() && !knownKind(m_nKind))
        MyAssert(SOURCE_PATH, __LINE__, "GetPacketSize", "FALSE", "kind %d", m_nKind);
    return fieldsSize(*this);
}

} // namespace Packets
