#pragma once
// The values of one wing-window message, handed to the wing window in the
// event payload; nobody keeps it.
#include <cstdint>

#include "engine/base/Ref.h"

class WingData : public engine::Ref {
public:
    // All sixteen values 0; auto-released.
    static WingData* createWingData();
    virtual bool init();

    int32_t m_nWingValues[6] = {};
    int32_t m_nWingBlock[9] = {};
    int32_t m_nWingLast = 0;
};
