#pragma once
// The mall's tabs as data: the tab button, its mall type (the byte the mall
// list messages carry), the list view it shows and its currency. Types 4, 8,
// 10 and 12 are no tab.
#include <array>
#include <cstddef>

enum MALLTYPE {
    MALLTYPE_CY = 1,
    MALLTYPE_ZQ = 2,
    MALLTYPE_ZB = 3,
    MALLTYPE_LJ = 5,
    MALLTYPE_DY = 6,
    MALLTYPE_BS = 7,
    MALLTYPE_XQ = 9,
    MALLTYPE_XJFF = 11,
    MALLTYPE_SZ = 13,
};

struct MallTab {
    const char* button;
    MALLTYPE type;
    // 1 to 9: the view "MallItemShow" + n.
    int view;
    // False: the tab sells for lijin.
    bool yuanbao;
};

constexpr std::size_t kMallTabCount = 9;
constexpr std::array<MallTab, kMallTabCount> kMallTabs = {{
    {"MallCYBtn", MALLTYPE_CY, 1, true},
    {"MallZQBtn", MALLTYPE_ZQ, 3, true},
    {"MallZBBtn", MALLTYPE_ZB, 4, true},
    {"MallLJBtn", MALLTYPE_LJ, 7, false},
    {"MallDYBtn", MALLTYPE_DY, 2, true},
    {"MallBSBtn", MALLTYPE_BS, 5, true},
    {"MallXQBtn", MALLTYPE_XQ, 6, true},
    {"MallXJFFBtn", MALLTYPE_XJFF, 8, true},
    {"MallSZBtn", MALLTYPE_SZ, 9, true},
}};

// The tab of a mall type; null for a type no tab has.
inline const MallTab* mallTabOfType(int type) {
    for (const MallTab& tab : kMallTabs)
        if (tab.type == type)
            return &tab;
    return nullptr;
}

// The nine tab handlers, named after their buttons: X(button node name).
#define MALL_TAB_BUTTONS(X)                                                                                  \
    X(MallCYBtn)                                                                                             \
    X(MallZQBtn) X(MallZBBtn) X(MallLJBtn) X(MallDYBtn) X(MallBSBtn) X(MallXQBtn) X(MallXJFFBtn) X(MallSZBtn)
