#pragma once
// The guilds the cheering window offers: a short count, then per guild its
// id, its name and a number, kept in three parallel vectors.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

struct FactionZhuWeiList {
    int16_t m_nCount = 0;
    std::vector<int32_t> m_vecFactionID;
    std::vector<std::string> m_vecFactionName;
    std::vector<int32_t> m_vecValue;

    // Each triple is appended only once it was read whole; the first that
    // does not fit the body fails the read.
    bool Reads(SocketInputStream& in);
    int GetSize() const;
};

} // namespace Packets
