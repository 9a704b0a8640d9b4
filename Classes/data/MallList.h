#pragma once
// The goods of one mall tab as the mall-list message carries them: a byte
// count, then that many rows.
#include <cstdint>

#include "common/Packet/CountedList.h"

struct MallListItem {
    // The id a purchase names.
    int32_t m_nShopItemID = 0;
    // The goods model.
    int32_t m_nGoodsID = 0;
    int32_t m_nPrice = 0;
    // Not read by the client.
    int32_t m_nValue = 0;
    // 1: the row shows its mark.
    uint8_t m_nMark = 0;
    // Not read by the client.
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) {
        v(m_nShopItemID, m_nGoodsID, m_nPrice, m_nValue, m_nMark, m_nFlag);
    }
};

class MallList : public Packets::CountedList<MallListItem> {
public:
    using CMallItem = MallListItem;
};
