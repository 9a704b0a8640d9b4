#pragma once
// The players whose applications were refused: a short count, then the
// names, into a fixed array of 512. A count above it is reported and only
// 512 names are read, so that the size, which counts those only, refuses the
// body.
#include <cstdint>
#include <string>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

constexpr int FACTIONREFUSEJOINLIST_MAX = 512;

struct FactionRefuseJoinList {
    int16_t m_nCount = 0;
    std::string m_arrPlayerName[FACTIONREFUSEJOINLIST_MAX];

    bool Reads(SocketInputStream& in);
    int GetSize() const;
    // The names read: the count, within 0 and the array.
    int readCount() const;
};

} // namespace Packets
