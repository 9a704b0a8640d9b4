#pragma once
// A stable mount as the stable's look-up answers it, in the answer's order;
// handed to the HUD controller, which keeps nothing of it.
#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NetHorseData : public engine::Ref {
public:
    static NetHorseData* create();
    ~NetHorseData() override;
    virtual bool init();

    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    std::string m_strName;
    int32_t m_nValues[4] = {};
    int8_t m_nBloodline = 0;
    int32_t m_nValue8 = 0;
    int32_t m_nValue9 = 0;
    int16_t m_nLevel = 0;
    double m_dValue1 = 0;
    double m_dValue2 = 0;
    int32_t m_nBlockA[18] = {};
    int32_t m_nBlockB[18] = {};
    // One integer object per equipment: goods id, 16-bit value, quality byte
    // and last byte, in parallel.
    engine::RefPtr<engine::Array> m_arrEquipID;
    engine::RefPtr<engine::Array> m_arrEquipValue;
    engine::RefPtr<engine::Array> m_arrEquipQuality;
    engine::RefPtr<engine::Array> m_arrEquipLast;
    engine::RefPtr<engine::Array> m_arrSkillID;
};

// The advance page of mount strengthening.
class NetHorseJJData : public engine::Ref {
public:
    static NetHorseJJData* create();
    virtual bool init() { return true; }

    int32_t m_nHorseID = 0;
    uint8_t m_nFlag = 0;
    // Advance items used per attempt.
    int16_t m_nItemCount = 0;
    int32_t m_nModelID = 0;
    std::string m_strName;
    int32_t m_nShownValues[7] = {};
    int32_t m_nValues[2] = {};
    int16_t m_nLuck = 0;
    int16_t m_nLuckMax = 0;
    int32_t m_nValue10 = 0;
    // Success chance in ten-thousandths.
    int16_t m_nOdds = 0;
    int32_t m_nValue12 = 0;
    // Seconds; a negative value counts as 0.
    int32_t m_nRemainTime = 0;
};

// The level page of mount strengthening.
class NetHorseTSData : public engine::Ref {
public:
    static NetHorseTSData* create();
    virtual bool init() { return true; }

    int32_t m_nHorseID = 0;
    uint8_t m_nFlag = 0;
    int16_t m_nItemCount = 0;
    // The first, third, fifth and seventh are shown.
    int32_t m_nValues[10] = {};
    int16_t m_nOdds = 0;
    int16_t m_nLuck = 0;
    int16_t m_nLuckMax = 0;
    int32_t m_nRemainTime = 0;
};
