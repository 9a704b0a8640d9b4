#pragma once
// The guild records that the guild messages carry.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

// One planted guild banner of the banner list; the client state keeps copies
// keyed by the banner's scene.
class BHFlagItem : public engine::Ref {
public:
    // Every number 0, the name empty.
    BHFlagItem();
    // Copies every field of the other banner; a null banner changes nothing.
    void updateData(const BHFlagItem* other);

    int32_t m_nValue1 = 0;
    // The map where the banner stands.
    int32_t m_nSceneID = 0;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
    int32_t m_nValue2 = 0;
    std::string m_strName;
    int32_t m_nPercent = 0;
    // Seconds of the row's countdown.
    int32_t m_nLeftTime = 0;
};
