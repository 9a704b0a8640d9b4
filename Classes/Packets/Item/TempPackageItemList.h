#pragma once
// The records of the temporary bag list, and of the blessing-tree store's: a
// 16-bit count, then 17 bytes a record.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

struct TempPackageItemListItem {
    int32_t m_nId = 0;
    int16_t m_nIndex = 0;
    int32_t m_nCount = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nCreateTime = 0;
    uint8_t m_nExpire = 0;
    template <class V> void Fields(V& v) {
        v(m_nId, m_nIndex, m_nCount, m_nQuality, m_nBinding, m_nCreateTime, m_nExpire);
    }
};

class TempPackageItemList : public CountedList<TempPackageItemListItem, int16_t> {
public:
    using Item = TempPackageItemListItem;
};

} // namespace Packets
