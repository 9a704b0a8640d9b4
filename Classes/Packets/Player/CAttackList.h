#pragma once
// The targets of one announced attack: a count byte, then per target its
// combatant kind (1 player, 2 monster) and id.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CAttackList {
public:
    struct Target {
        uint8_t m_nKind = 0;
        int32_t m_nID = 0;
    };
    std::vector<Target> m_targets;

    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        m_targets.clear();
        for (int i = 0; i < count && !in.IsFailed(); ++i) {
            Target target;
            in >> target.m_nKind >> target.m_nID;
            m_targets.push_back(target);
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        if (m_targets.size() > 255)
            return false;
        out << static_cast<uint8_t>(m_targets.size());
        for (const Target& target : m_targets)
            out << target.m_nKind << target.m_nID;
        return !out.IsFailed();
    }
    std::size_t GetSize() const { return 1 + 5 * m_targets.size(); }
};

} // namespace Packets
