#pragma once
// One entry of the arena's reputation shop.
#include "engine/base/Ref.h"

class ShengWangData : public engine::Ref {
public:
    static ShengWangData* create();
    virtual bool init() { return true; }

    int m_nShopValue1 = 0;
    // The entry's row of the reputation-shop table (goods and price).
    int m_nShopID = 0;
    int m_nShopValue2 = 0;
    int m_nShopValue3 = 0;
};
