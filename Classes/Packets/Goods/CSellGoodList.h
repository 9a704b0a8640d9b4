#pragma once
// The goods on the player's own stall: a 16-bit count, then 24 bytes a
// record.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

struct CSellGoodListItem {
    int32_t m_nId = 0;
    int16_t m_nIndex = 0;
    int32_t m_nCount = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    template <class V> void Fields(V& v) {
        v(m_nId, m_nIndex, m_nCount, m_nCash, m_nGameGold, m_nQuality, m_nBinding, m_nDurability);
    }
};

class CSellGoodList : public CountedList<CSellGoodListItem, int16_t> {
public:
    using CSellGood = CSellGoodListItem;
};

} // namespace Packets
