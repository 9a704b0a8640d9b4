#pragma once
// The layout the answers to a creation and to a join validation share: on
// success the guild joined, on failure the server's text.
#include <cstdint>
#include <string>

#include "common/Packet/InterUTF.h"

namespace Packets {

struct FactionJoinResult {
    // Non-zero on success.
    uint8_t m_nResult = 0;
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    uint8_t m_nFlag1 = 0;
    std::string m_strText1;
    uint8_t m_nFlag2 = 0;
    std::string m_strText2;
    InterUTF m_error;

    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult)
            v(m_nFactionID, m_strFactionName, m_nFlag1, m_strText1, m_nFlag2, m_strText2);
        else
            v(m_error);
    }
};

} // namespace Packets
