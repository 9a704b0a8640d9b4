#pragma once
// The bag's records of the bag list: a 16-bit count, then 19 bytes a record.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

struct PackageItemListItem {
    int32_t m_nId = 0;
    int16_t m_nIndex = 0;
    int16_t m_nQuickIndex = 0;
    int32_t m_nCount = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    uint8_t m_nExpire = 0;
    template <class V> void Fields(V& v) {
        v(m_nId, m_nIndex, m_nQuickIndex, m_nCount, m_nQuality, m_nBinding, m_nDurability, m_nExpire);
    }
};

class PackageItemList : public CountedList<PackageItemListItem, int16_t> {
public:
    using CItem = PackageItemListItem;
};

} // namespace Packets
