#pragma once
// One player of the meditation partner list.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class OtherSitData : public engine::Ref {
public:
    static OtherSitData* create();
    virtual bool init();

    int32_t m_nRoleID = 0;
    std::string m_strName;
    // Shown as a number beside the name.
    int32_t m_nShowValue = 0;
    int32_t m_nSitValue1 = 0;
    int32_t m_nSitValue2 = 0;
    // The picture shown is icon m_nHeadValue / 10 + 5128.
    int32_t m_nHeadValue = 0;
};
