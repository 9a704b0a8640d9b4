#pragma once
// The worn equipment of the worn list: a count byte, then 20 bytes a piece.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

// The forging bytes every worn piece carries after its durability, in wire
// order; the worn list and the worn-equipment change share them.
struct BodyGoodForging {
    uint8_t m_nFullStar = 0;
    uint8_t m_nMaxNewGems = 0;
    uint8_t m_nIntensifyCount = 0;
    uint8_t m_nTotem = 0;
    uint8_t m_nTopGem = 0;
    uint8_t m_nTopLevel = 0;
    uint8_t m_nFullBorn = 0;
    template <class V> void Fields(V& v) {
        v(m_nFullStar, m_nMaxNewGems, m_nIntensifyCount, m_nTotem, m_nTopGem, m_nTopLevel, m_nFullBorn);
    }
};

struct CBodyGoodListItem {
    int32_t m_nId = 0;
    int16_t m_nIndex = 0;
    uint8_t m_nIntensifyLevel = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    BodyGoodForging m_forging;
    template <class V> void Fields(V& v) {
        v(m_nId, m_nIndex, m_nIntensifyLevel, m_nQuality, m_nBinding, m_nDurability, m_forging);
    }
};

class CBodyGoodList : public CountedList<CBodyGoodListItem> {
public:
    using CBodyGood = CBodyGoodListItem;
};

} // namespace Packets
