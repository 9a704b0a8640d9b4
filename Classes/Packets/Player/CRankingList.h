/*
 * Reads and writes a list of one-byte title ids behind a count byte.
 */
#pragma once
// The head titles of a player: a count byte, then one title id byte each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CRankingList {
public:
    std::vector<int8_t> m_titles;

    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        m_titles.clear();
        for (int i = 0; i < count && !in.IsFailed(); ++i) {
            char title = 0;
            in >> title;
            // Runs even when the read just failed, so after a false return the last entry may not
            // come from the body.
            m_titles.push_back(static_cast<int8_t>(title));
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        // The count must fit its byte: 256 titles would be announced as 0.
        if (m_titles.size() > 255)
            return false;
        out << static_cast<uint8_t>(m_titles.size());
        for (int8_t title : m_titles)
            out << static_cast<char>(title);
        return !out.IsFailed();
    }
    std::size_t GetSize() const { return 1 + m_titles.size(); }
};

} // namespace Packets
