#pragma once
// The summary of the last automatic battle; each result adds its goods after
// the goods already listed.
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class HookData2 : public engine::Ref {
public:
    static HookData2* create();
    ~HookData2() override;
    virtual bool init();

    // Each is shown with its caption when it is at least 1.
    int m_nHookValue1 = 0;
    int m_nHookValue2 = 0;
    int m_nHookValue3 = 0;
    // Goods ids and their counts (integer objects), in one order.
    engine::RefPtr<engine::Array> m_arrGoods;
    engine::RefPtr<engine::Array> m_arrCount;
    // Seconds since 1970.
    int m_nStartTime = 0;
    int m_nEndTime = 0;
};
