#pragma once
// The VIP gift prompt with its goods list.
#include "data/RecordField.h"
#include "data/activity/ActivityGoodsList.h"
#include "engine/base/Ref.h"

class VipGiftData : public engine::Ref {
public:
    static VipGiftData* create();
    virtual bool init() { return true; }

    RECORD_FIELD(bool, m_bIsHaveVipGift, getIsHaveVipGift, setIsHaveVipGift, false)
    // The VIP grade of the gift.
    RECORD_FIELD(int, m_nGrade, getGrade, setGrade, 0)
    RECORD_FIELD(CXJFYEGoodsList, m_XJFYEGoodsList, getXJFYEGoodsList, setXJFYEGoodsList, CXJFYEGoodsList())
};
