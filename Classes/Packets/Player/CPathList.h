#pragma once
// A walk path on the wire: the start cell (server rows), the step count and
// the step codes two to a byte, the earlier step in the high four bits; an odd
// last step stands alone in the high four bits of one more byte.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CPathList {
public:
    // A player path holds at most 100 step bytes: 200 steps and one odd step.
    static constexpr int kMaxSteps = 201;

    int16_t m_nStartX = 0;
    int16_t m_nStartY = 0;
    // One step code per step, in walking order; only the low four bits travel.
    std::vector<uint8_t> m_steps;

    // Refuses a step count beyond the bound.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize() const { return 5 + m_steps.size() / 2 + m_steps.size() % 2; }
};

} // namespace Packets
