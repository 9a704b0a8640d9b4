#pragma once
// The demon black market's current offer. The update handler stores a new
// offer only when the update's first byte is not 0, so the last offer stays
// until then.
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class DemonBlackMarketData : public engine::Ref {
public:
    DemonBlackMarketData();
    // Auto-released; never fails.
    static DemonBlackMarketData* create();
    virtual bool init();

    // The offers' item entries in wire order: entry 2r is what row r costs,
    // entry 2r + 1 what it gives.
    engine::RefPtr<engine::Array> m_arrItems;
    // The update's first byte.
    int32_t m_nValid = 0;
    int32_t m_nTier = 0;
    int32_t m_nProgress = 0;
    int32_t m_nItemCount = 0;
    int32_t m_nCount1 = 0;
    int32_t m_nCount2 = 0;
};
