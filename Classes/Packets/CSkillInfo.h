#pragma once
// Extra values of learned skills: a 16-bit count, then that many pairs of
// skill id and value (8 bytes each), kept as two parallel lists. A negative
// count reads as no pair; a count whose pairs do not fit the rest of the body
// is refused before anything is read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CSkillInfo {
public:
    std::vector<int32_t> m_vecSkillID;
    std::vector<int32_t> m_vecValue;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize() const { return 2 + 8 * m_vecSkillID.size(); }
};

} // namespace Packets
