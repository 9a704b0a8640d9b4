#pragma once
// One item entry of the demon black market's offer: how many of which goods.
#include <cstdint>

#include "engine/base/Ref.h"

class DemonUpdateItem : public engine::Ref {
public:
    // Auto-released, both fields 0; never fails.
    static DemonUpdateItem* create();
    virtual bool init();

    int32_t m_nCount = 0;
    int32_t m_nGoodsID = 0;
};
