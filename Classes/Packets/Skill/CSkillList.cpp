/*
 * Reads and writes a counted skill list, with the same field order both ways. The list's methods
 * handle the count byte and call each skill's own, stopping at the first failure. GetSize has to
 * agree with the bytes Writes puts out.
 */
#include "Packets/Skill/CSkillList.h"

#include <limits>

namespace Packets {

bool CSkillList::CSkill::Reads(SocketInputStream& in) {
    in >> m_nSkillID >> m_uForm;
    if (isFullForm())
        in >> m_nLevel >> m_nSecondValue >> m_nNextLevelExp >> m_nNextLevelStones >> m_nExp >>
            m_nSixthValue >> m_nRequiredLevel;
    else
        in >> m_nShortValue;
    in >> m_uFlag;
    return !in.IsFailed();
}

bool CSkillList::CSkill::Writes(SocketOutputStream& out) {
    out << m_nSkillID << m_uForm;
    if (isFullForm())
        out << m_nLevel << m_nSecondValue << m_nNextLevelExp << m_nNextLevelStones << m_nExp << m_nSixthValue
            << m_nRequiredLevel;
    else
        out << m_nShortValue;
    out << m_uFlag;
    return !out.IsFailed();
}

bool CSkillList::Reads(SocketInputStream& in) {
    uint8_t count = 0;
    in >> count;
    if (in.IsFailed())
        return false;
    // Every skill takes at least its short form's bytes.
    NetData* data = in.getNetData();
    // Runs before the list is resized: a count of 3 with 29 bytes left fails here, leaving m_list
    // as it was. Longer full forms are left to each skill's Reads.
    if (!data || count * 10 > data->getReadRemaining()) {
        in.SetFailed();
        return false;
    }
    m_list.assign(count, CSkill{});
    for (CSkill& skill : m_list)
        if (!skill.Reads(in))
            return false;
    return true;
}

bool CSkillList::Writes(SocketOutputStream& out) {
    // Refused before any output, since the cast would turn 256 skills into a count of 0.
    if (m_list.size() > std::numeric_limits<uint8_t>::max())
        return false;
    out << static_cast<uint8_t>(m_list.size());
    for (CSkill& skill : m_list)
        if (!skill.Writes(out))
            return false;
    return !out.IsFailed();
}

std::size_t CSkillList::GetSize() const {
    std::size_t size = 1;
    for (const CSkill& skill : m_list)
        size += skill.GetSize();
    return size;
}

} // namespace Packets
