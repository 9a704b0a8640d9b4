#pragma once
// The values of one wing-window message, handed to the wing window in the
// event payload; nobody keeps it.
#include <cstdint>

#include "engine/base/Ref.h"

class WingData : public engine::Ref {
public:
    // The sixteen values in the order the wing messages fill them.
    enum Field {
        kResult = 0,
        kRoleID,
        kWingID,
        kOpenValue,
        kItemID,
        kItemCount,
        kSuccessRate,
        kValue1,
        kProgress = kValue1 + 6,
        kProgressMax,
        kCoolDown,
        kFieldCount
    };

    // All sixteen values 0; auto-released.
    static WingData* createWingData();
    virtual bool init();

    // Value `index` of the sixteen (six, the block of nine, the last one);
    // out of range reads 0 and writes nothing.
    int32_t get(int index) const;
    void set(int index, int32_t value);

    // -1 from the open reply, else the advancement's result (1 advanced).
    int32_t getResult() const { return get(kResult); }
    void setResult(int32_t value) { set(kResult, value); }
    int32_t getRoleID() const { return get(kRoleID); }
    void setRoleID(int32_t value) { set(kRoleID, value); }
    // The stage's wing, which is also the stage shown.
    int32_t getWingID() const { return get(kWingID); }
    void setWingID(int32_t value) { set(kWingID, value); }
    int32_t getOpenValue() const { return get(kOpenValue); }
    void setOpenValue(int32_t value) { set(kOpenValue, value); }
    int32_t getItemID() const { return get(kItemID); }
    void setItemID(int32_t value) { set(kItemID, value); }
    int32_t getItemCount() const { return get(kItemCount); }
    void setItemCount(int32_t value) { set(kItemCount, value); }
    int32_t getSuccessRate() const { return get(kSuccessRate); }
    void setSuccessRate(int32_t value) { set(kSuccessRate, value); }
    // Value n of 1 to 6.
    int32_t getValue(int n) const { return n >= 1 && n <= 6 ? get(kValue1 + n - 1) : 0; }
    void setValue(int n, int32_t value) {
        if (n >= 1 && n <= 6)
            set(kValue1 + n - 1, value);
    }
    // The luck of the stage and its maximum.
    int32_t getProgress() const { return get(kProgress); }
    void setProgress(int32_t value) { set(kProgress, value); }
    int32_t getProgressMax() const { return get(kProgressMax); }
    void setProgressMax(int32_t value) { set(kProgressMax, value); }
    // Seconds.
    int32_t getCoolDown() const { return get(kCoolDown); }
    void setCoolDown(int32_t value) { set(kCoolDown, value); }

    int32_t m_nWingValues[6] = {};
    int32_t m_nWingBlock[9] = {};
    int32_t m_nWingLast = 0;

private:
    const int32_t* slot(int index) const;
};
