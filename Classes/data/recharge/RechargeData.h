#pragma once
// A recharge offer: its tiers as parallel integer lists and its texts.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class RechargeData : public engine::Ref {
public:
    static RechargeData* create();
    ~RechargeData() override;
    virtual bool init();

    int m_nTierCount = 0;
    // One integer object per tier in each.
    engine::RefPtr<engine::Array> m_arrTierValue1;
    // Shown with the currency text.
    engine::RefPtr<engine::Array> m_arrTierPrice;
    engine::RefPtr<engine::Array> m_arrTierValue3;
    std::string m_strRechargeText;
    int m_nRechargeValue1 = 0;
    int m_nRechargeValue2 = 0;
};
