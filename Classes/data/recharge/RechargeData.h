#pragma once
// A recharge offer: its tiers as parallel integer lists and its texts.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

class RechargeData : public engine::Ref {
public:
    static RechargeData* create();
    ~RechargeData() override;
    virtual bool init();

    int m_nTierCount = 0;
    // One integer object per tier in each.
    engine::Array* m_arrTierValue1 = nullptr;
    // Shown with the currency text.
    engine::Array* m_arrTierPrice = nullptr;
    engine::Array* m_arrTierValue3 = nullptr;
    std::string m_strRechargeText;
    int m_nRechargeValue1 = 0;
    int m_nRechargeValue2 = 0;
};
