/*
 * Packs a walk path into bytes and unpacks it again, two four-bit steps to a byte behind the start
 * cell and a count.
 */
#include "Packets/Player/CPathList.h"

namespace Packets {

bool CPathList::Reads(SocketInputStream& in) {
    uint8_t count = 0;
    in >> m_nStartX >> m_nStartY >> count;
    // A refusal here leaves the old m_steps in place, since the clear comes later.
    if (in.IsFailed() || count > kMaxSteps)
        return false;
    m_steps.clear();
    for (int i = 0; i < count; i += 2) {
        uint8_t pair = 0;
        in >> pair;
        if (in.IsFailed())
            return false;
        m_steps.push_back(static_cast<uint8_t>(pair >> 4));
        // A count of 3 with bytes 0x12 0x30 gives steps 1, 2, 3; the last low half is dropped.
        if (i + 1 < count)
            m_steps.push_back(static_cast<uint8_t>(pair & 0x0F));
    }
    return true;
}

bool CPathList::Writes(SocketOutputStream& out) {
    if (m_steps.size() > static_cast<std::size_t>(kMaxSteps))
        return false;
    out << m_nStartX << m_nStartY << static_cast<uint8_t>(m_steps.size());
    for (std::size_t i = 0; i < m_steps.size(); i += 2) {
        uint8_t pair = static_cast<uint8_t>((m_steps[i] & 0x0F) << 4);
        if (i + 1 < m_steps.size())
            pair = static_cast<uint8_t>(pair | (m_steps[i + 1] & 0x0F));
        out << pair;
    }
    return !out.IsFailed();
}

} // namespace Packets
