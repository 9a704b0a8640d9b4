#pragma once
// The player stalls market: one entry per stall owner of the last list
// message, each with the goods of that stall.
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One player's stall.
class OtherPlayStallListItem : public engine::Ref {
public:
    // No goods; auto-released.
    static OtherPlayStallListItem* create();
    OtherPlayStallListItem();
    ~OtherPlayStallListItem() override;

    int32_t m_nRoleID = 0;
    std::string m_strName;
    int32_t m_nStallValue = 0;
    std::string m_strStallName;
    // Shown as a number in the entry.
    int32_t m_nStallShowValue = 0;
    // Stall goods (BoothGoods) by stall index.
    engine::RefPtr<engine::IntDictionary> m_dicGoods;
};

class NetOtherPlayerStallList : public engine::Ref {
public:
    // No stalls; auto-released.
    static NetOtherPlayerStallList* create();
    NetOtherPlayerStallList();
    ~NetOtherPlayerStallList() override;

    // OtherPlayStallListItem by owner role id.
    engine::RefPtr<engine::IntDictionary> m_dicStall;
    int32_t m_nPageCount = 0;
    // 1-based.
    int32_t m_nPage = 0;
    // Entries of the last list message.
    int32_t m_nStallCount = 0;
};
