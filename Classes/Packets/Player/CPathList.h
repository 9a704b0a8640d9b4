#pragma once
// A walk path on the wire: the start cell (server rows), the step count and
// the step codes two to a byte, the earlier step in the high four bits; an odd
// last step stands alone in the high four bits of one more byte.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

// The layout shared by the player, monster and magic-weapon paths; they differ
// only in the most steps a received path may hold.
template <int MaxSteps> class BasicPathList {
public:
    static constexpr int kMaxSteps = MaxSteps;

    int16_t m_nStartX = 0;
    int16_t m_nStartY = 0;
    // One step code per step, in walking order; only the low four bits travel.
    std::vector<uint8_t> m_steps;

    // Refuses a step count beyond the bound and a body shorter than the steps.
    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> m_nStartX >> m_nStartY >> count;
        if (in.IsFailed() || count > kMaxSteps)
            return false;
        m_steps.clear();
        for (int i = 0; i < count; i += 2) {
            uint8_t pair = 0;
            in >> pair;
            if (in.IsFailed())
                return false;
            m_steps.push_back(static_cast<uint8_t>(pair >> 4));
            if (i + 1 < count)
                m_steps.push_back(static_cast<uint8_t>(pair & 0x0F));
        }
        return true;
    }
    bool Writes(SocketOutputStream& out) {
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
    std::size_t GetSize() const { return 5 + m_steps.size() / 2 + m_steps.size() % 2; }
};

// A player path holds at most 100 step bytes: 200 steps and one odd step.
class CPathList : public BasicPathList<201> {};
// Monster and magic-weapon paths have no bound of their own beyond the count
// byte; their messages' maxima bound what is read.
class CMonsterPathList : public BasicPathList<255> {};
class CMagicPathList : public BasicPathList<255> {};

} // namespace Packets
