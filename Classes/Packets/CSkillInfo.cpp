/*
 * Converts between the two parallel lists and a counted run of id and value pairs, checking the
 * count before touching the lists or the output.
 */
#include "Packets/CSkillInfo.h"

#include <limits>

namespace Packets {

bool CSkillInfo::Reads(SocketInputStream& in) {
    int16_t count = 0;
    in >> count;
    if (in.IsFailed())
        return false;
    const int pairs = count < 0 ? 0 : count;
    NetData* data = in.getNetData();
    // Three pairs need 24 bytes, so with 20 left the stream is marked failed and both lists keep
    // their old contents.
    if (!data || pairs * 8 > data->getReadRemaining()) {
        in.SetFailed();
        return false;
    }
    m_vecSkillID.assign(static_cast<std::size_t>(pairs), 0);
    m_vecValue.assign(static_cast<std::size_t>(pairs), 0);
    for (int i = 0; i < pairs; ++i)
        in >> m_vecSkillID[i] >> m_vecValue[i];
    return !in.IsFailed();
}

bool CSkillInfo::Writes(SocketOutputStream& out) {
    // Unequal lists, or more than 32767 pairs, return false with nothing written.
    if (m_vecSkillID.size() != m_vecValue.size() ||
        m_vecSkillID.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        return false;
    out << static_cast<int16_t>(m_vecSkillID.size());
    for (std::size_t i = 0; i < m_vecSkillID.size(); ++i)
        out << m_vecSkillID[i] << m_vecValue[i];
    return !out.IsFailed();
}

} // namespace Packets
