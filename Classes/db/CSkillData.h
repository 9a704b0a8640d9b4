#pragma once
// One row of "t_skill", read on demand and kept in the client state's skill
// cache, with the frame counts of its three effect animations. The game reads
// the skill id, the cool-down, the reach, the kind, the effect animations and
// their frame counts; the other columns are kept as read.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class TableRead;

class CSkillData : public engine::Ref {
public:
    // Zeros and empty texts; auto-released.
    static CSkillData* create();

    // The 52 columns of the current row in column order. Bytes take the low
    // byte of the integer, flags are true exactly for 1, the cool-down column
    // holds milliseconds.
    void read(TableRead& in);

    int32_t m_nSkillID = 0; // column 0
    std::string m_strName;
    int32_t m_nColumn2 = 0;
    // In seconds.
    float m_fCoolTime = 0;
    bool m_bColumn4 = false;
    int8_t m_cColumn5 = 0;
    // Spirit cost.
    int32_t m_nLinLi = 0;
    // The skill sprite multiplies it by 20.
    int32_t m_nReach = 0;
    int8_t m_cUseWay = 0;
    // The skill sprite's battle type.
    int8_t m_cKind = 0;
    int32_t m_nColumn10 = 0;
    bool m_bColumn11 = false;
    int32_t m_nColumn12 = 0;
    int8_t m_cColumn13 = 0;
    int32_t m_nColumn14 = 0;
    std::string m_strDesc; // column 15
    int8_t m_cColumn16 = 0;
    float m_fColumn17 = 0;
    int32_t m_nColumn18 = 0;
    int32_t m_nColumn19 = 0;
    int8_t m_cColumn20 = 0;
    float m_fColumn21 = 0;
    // Effect animations 0, 1 and 2 (0: none), columns 22 to 24.
    int32_t m_nEffectID[3] = {};
    // The effect animation shown at present; the skill sprite sets it.
    int32_t m_nCurrentEffectID = 0;
    int8_t m_cColumn25 = 0;
    int32_t m_nColumn26 = 0;
    float m_fColumn27 = 0;
    int32_t m_nColumn28 = 0;
    bool m_bColumn29 = false;
    int8_t m_cColumn30 = 0;
    float m_fColumn31 = 0;
    int8_t m_cColumn32 = 0;
    int8_t m_cColumn33 = 0;
    int32_t m_nIconID = 0; // column 34
    int32_t m_nColumn35 = 0;
    bool m_bColumn36 = false;
    int8_t m_cGeneralSkill = 0; // column 37
    std::string m_strColumn38;
    int32_t m_nColumn39 = 0;
    int32_t m_nColumn40 = 0;
    bool m_bColumn41 = false;
    int32_t m_nColumn42 = 0;
    int32_t m_nColumn43 = 0;
    std::string m_strColumn44;
    std::string m_strColumn45;
    int8_t m_cColumn46 = 0;
    int32_t m_nColumn47_51[5] = {};
    // Frames of effect animations 0, 1 and 2 (0 for an id of 0).
    int32_t m_nEffectFrames[3] = {};
};
