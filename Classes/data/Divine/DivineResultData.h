#pragma once
// One divination result, built by the result handler for one event and
// handed to the windows; the client state keeps none.
#include <cstdint>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class DivineResultData : public engine::Ref {
public:
    DivineResultData();
    // Auto-released; never fails.
    static DivineResultData* create();
    virtual bool init();

    // The other fields are filled only when there is a result.
    bool m_bHaveResult = true;
    int32_t m_nGoodLots = 0;
    int32_t m_nRewardCount = 1;
    int32_t m_nShowValue = 0;
    int32_t m_nCost = 0;
    // Integer objects with each reward's count, by the reward's key.
    engine::RefPtr<engine::IntDictionary> m_dicRewards;
};
