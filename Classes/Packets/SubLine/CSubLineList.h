#pragma once
// The lines of an inquired map: a count, then per line its number, three
// texts and a value, kept as parallel lists in wire order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Packets {

struct CSubLineList {
    uint8_t m_nCount = 0;
    std::vector<uint8_t> m_arrLine;
    std::vector<std::string> m_arrText1;
    std::vector<std::string> m_arrText2;
    std::vector<std::string> m_arrText3;
    std::vector<int32_t> m_arrValue;

    template <class V> void Fields(V& v) {
        v(m_nCount);
        const std::size_t count = m_nCount;
        m_arrLine.resize(count);
        m_arrText1.resize(count);
        m_arrText2.resize(count);
        m_arrText3.resize(count);
        m_arrValue.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            v(m_arrLine[i], m_arrText1[i], m_arrText2[i], m_arrText3[i], m_arrValue[i]);
    }
};

} // namespace Packets
