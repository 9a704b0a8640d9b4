#pragma once
// A buff on a role. Buffs of the buff message count their remaining time down
// themselves once settime was called; buffs copied from another player's
// scene-entry message keep the time they arrived with.
#include <cstdint>

#include "engine/base/Ref.h"

class NetBuffData : public engine::Ref {
public:
    static NetBuffData* create();
    // Stops the countdown first.
    ~NetBuffData() override;
    virtual bool init();

    // Stores the remaining seconds and counts them down once a second on the
    // director's scheduler.
    void settime(int seconds);
    // Takes the elapsed time, in whole seconds, off the remaining time; at 0
    // or below it stores 0 and stops counting.
    void updatetime(float elapsed);

    // 1 for a player.
    int32_t m_nTargetType = 0;
    int32_t m_nTargetID = 0;
    int32_t m_nBuffID = 0;
    int32_t m_nBuffValue1 = 0;
    int32_t m_nRemainTime = 0;
    // The buff's amount, shown in its description.
    int32_t m_nBlood = 0;
    int32_t m_nBuffValue2 = 0;
    uint8_t m_nBuffFlag1 = 0;
    uint8_t m_nBuffFlag2 = 0;
};
