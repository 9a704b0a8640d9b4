#pragma once
// One row of the invite-friends list.
#include <cstdint>

#include "engine/base/Ref.h"

class InviteData : public engine::Ref {
public:
    static InviteData* create();
    virtual bool init() { return true; }

    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    bool m_bFlag = false;
};
