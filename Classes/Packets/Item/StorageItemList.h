#pragma once
// The warehouse's records of the warehouse list: a 16-bit count, then 16
// bytes a record.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

struct StorageItemListItem {
    int32_t m_nId = 0;
    int16_t m_nIndex = 0;
    int32_t m_nCount = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    template <class V> void Fields(V& v) {
        v(m_nId, m_nIndex, m_nCount, m_nQuality, m_nBinding, m_nDurability);
    }
};

class StorageItemList : public CountedList<StorageItemListItem, int16_t> {
public:
    using CItem = StorageItemListItem;
};

} // namespace Packets
