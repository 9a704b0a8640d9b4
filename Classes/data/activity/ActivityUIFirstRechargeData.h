#pragma once
// The first-recharge state and its gift list.
#include "data/RecordField.h"
#include "data/activity/ActivityGoodsList.h"
#include "engine/base/Ref.h"

class ActivityUIFirstRechargeData : public engine::Ref {
public:
    static ActivityUIFirstRechargeData* create();
    virtual bool init() { return true; }

    // 3 until a first-recharge message sets it.
    RECORD_FIELD(int, m_nFirstRechargeType, getFirstRechargeType, setFirstRechargeType, 3)
    RECORD_FIELD(FirstRechargeGiftList, m_firstRechargeGiftData, getFirstRechargeGiftData,
                 setFirstRechargeGiftData, FirstRechargeGiftList())
};
