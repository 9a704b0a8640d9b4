#pragma once
// One realm row for the character window's realm page, with the attribute
// gains accumulated over the realms below it. The configuration manager's
// realm query fills it; columns count from 0 in the realm row.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class FixRealmData : public engine::Ref {
public:
    // Every number 0, every text empty; auto-released.
    static FixRealmData* create();
    virtual bool init();

    int32_t m_nRealmID = 0;          // column 0
    std::string m_strRealmText1;     // column 1
    std::string m_strDesc;           // column 2
    int32_t m_nRealmValues1[3] = {}; // columns 3 to 5
    std::string m_strRealmText2;     // column 6
    int32_t m_nRealmValues2[3] = {}; // columns 7 to 9
    // Columns 10 to 15 summed over every realm row below the realm id.
    int32_t m_nCurrentBonus[6] = {};
    int32_t m_nRealmValues3[5] = {}; // columns 16 to 20
    std::string m_strName;           // column 21
    std::string m_strRealmText3;     // column 22
    // Columns 10 to 15 summed over every row below the realm id rounded up to
    // the next multiple of 10.
    int32_t m_nStageBonus[6] = {};
};
