#pragma once
// The buffs on a monster entering the view: a count byte, then one int buff
// id each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CMonsterBuffList {
public:
    std::vector<int32_t> m_buffs;

    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        m_buffs.clear();
        for (int i = 0; i < count && !in.IsFailed(); ++i) {
            int32_t id = 0;
            in >> id;
            m_buffs.push_back(id);
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        if (m_buffs.size() > 255)
            return false;
        out << static_cast<uint8_t>(m_buffs.size());
        for (int32_t id : m_buffs)
            out << id;
        return !out.IsFailed();
    }
    std::size_t GetSize() const { return 1 + 4 * m_buffs.size(); }
};

} // namespace Packets
