#pragma once
// One offer of the couples jade shop: the jade, its name, the currency and the price.
#include <string>

#include "engine/base/Ref.h"

class CCJadeData : public engine::Ref {
public:
    // Auto-released.
    static CCJadeData* create(int id, const std::string& name, int moneyKind, int price);

    int m_nId = 0;
    std::string m_strName;
    int m_nMoneyKind = 0;
    int m_nPrice = 0;
};
