#pragma once
// The update-gift activity: a gift for downloading a resource update.
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NetActivityUpdate : public engine::Ref {
public:
    NetActivityUpdate();
    ~NetActivityUpdate() override;
    static NetActivityUpdate* create();
    virtual bool init() { return true; }

    int16_t m_nID = 0;
    // Bytes of the resource update (shown in K or M).
    int32_t m_nPackageSize = 0;
    // Each enables one of the update-gift window's two buttons.
    bool m_bFlag1 = false;
    std::string m_strText1;
    bool m_bFlag2 = false;
    int16_t m_nCompleteMark = 0;
    int32_t m_nRewardCount = 0;
    // Two numbers joined by a dash; the one after it is the level rank.
    std::string m_strLevelRank;
    // Goods id to amount (integer objects).
    engine::RefPtr<engine::IntDictionary> m_dicReward;
};
