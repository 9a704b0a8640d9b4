#pragma once
// The reward groups of the first-recharge message: a kind, then up to three
// groups of up to five goods each.
#include <cstdint>

#include "common/Packet/SocketIOStream.h"
#include "engine/base/Ref.h"

class RechargeFristData : public engine::Ref {
public:
    static constexpr int GROUP_MAX = 3;
    static constexpr int GOODS_MAX = 5;

    struct Group {
        uint8_t m_nCount = 0;
        int32_t m_nGoodsID[GOODS_MAX] = {};
        uint8_t m_nAmount[GOODS_MAX] = {};
    };

    RechargeFristData();
    static RechargeFristData* create();
    virtual bool init() { return true; }

    // Reads at most GROUP_MAX groups and GOODS_MAX goods a group; the counts
    // keep what was read, so a body that sends more does not match the size.
    bool Reads(SocketInputStream& in);
    // 2, plus 1 + 5 per goods for each group read.
    int GetSize() const;

    uint8_t m_nKind = 0;
    uint8_t m_nGroupCount = 0;
    // A count byte asked for more groups or goods than the record holds.
    bool m_bOverfull = false;
    Group m_groups[GROUP_MAX];
};
