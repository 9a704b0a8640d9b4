#pragma once
// The goods counts the client asks for and is told: a 32-bit count, then the
// goods ids asked for, or per goods its id, count and two values the client
// does not read.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

struct GoodsIdEntry {
    int32_t m_nGoodsID = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID); }
};

struct GoodsNumEntry {
    int32_t m_nGoodsID = 0;
    int32_t m_nCount = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount, m_nValue3, m_nValue4); }
};

class GoodsIdList : public CountedList<GoodsIdEntry, int32_t> {};
class GoodsNumList : public CountedList<GoodsNumEntry, int32_t> {};

} // namespace Packets
