/*
 * Ties worn cell numbers to the names the details popup's layout uses, in one constant table and
 * one macro list that share the same order. UIRankLogic walks the table by position to match the
 * popup's button and icon arrays with cells, then keys its dictionaries by cell number. It expands
 * the macro to produce one press handler per button, each looking its cell up in the table by
 * index. Adding, removing or moving an entry therefore has to be done in both lists at once.
 */
#pragma once
// The equipment cells of the ranked player's details popup: the worn cell,
// its button, its icon and the selector the layout gives the button (several
// end in ";"). Cell 13 has no place; the extra item goes to cell 15.
#include <array>

// The strings are literals, so an entry owns nothing and can be copied freely. The cell is the
// number under which the worn item, its button, icon, frame and binding mark are stored.
struct RankCell {
    int cell;
    const char* button;
    const char* icon;
    const char* selector;
};

// Position and cell number are different things: index 0 is cell 1, index 12 is cell 15 and index
// 13 is cell 14. Code holding a cell number must not use it as an index here. The array size is
// fixed at 14; with fewer entries the rest would be cell 0 with null names, so the size has to
// change along with the list. The button column must stay equal to the names in RANK_CELLS at the
// same index.
inline constexpr std::array<RankCell, 14> kRankCells = {{
    {1, "UIRkAttributeMiddle_wuqi", "RkUIAttributeMiddle_wuqi_tx", "onClickUIRkAttributeMiddle_zhuangbei05;"},
    {2, "RkUIAttributeMiddle_qizhan", "RkUIAttributeMiddle_qizhan_tx",
     "onClickRkUIAttributeMiddle_zhuangbei010;"},
    {3, "UIRkUIAttributeMiddle_yifu", "RkUIAttributeMiddle_yifu_tx",
     "onClickUIRkUIAttributeMiddle_zhuangbei03;"},
    {4, "RkUIAttributeMiddle_hushou", "RkUIAttributeMiddle_hushou_tx",
     "onClickRkUIAttributeMiddle_zhuangbei08;"},
    {5, "UIRkAttributeMiddle_huyao", "RkUIAttributeMiddle_huyao_tx",
     "onClickUIRkAttributeMiddle_zhuangbei04;"},
    {6, "RkUIAttributeMiddle_xuezi", "RkUIAttributeMiddle_xuezi_tx",
     "onClickRkUIAttributeMiddle_zhuangbei09;"},
    {7, "UIRkMiddle_toushi", "RkUIAttributeMiddle_toushi_tx", "onClickUIUIRkMiddle_toushi;"},
    {8, "UIRkAttributeMiddle_xianglian", "RkUIAttributeMiddle_xianglian_tx",
     "onClickUIRkAttributeMiddle_zhuangbei06;"},
    {9, "UIRkMiddle_jiezhi", "RkUIAttributeMiddle_jiezhi_tx", "onClickUIRkMiddle_zhuangbei02;"},
    {10, "RkUIAttributeMiddle_shouzhuo", "RkUIAttributeMiddle_shouzhuo_tx",
     "onClickRkUIAttributeMiddle_zhuangbei07;"},
    {11, "RkUIAttributeMiddle_1", "RkUIAttributeMiddle_1_tx", "onClickRkUIAttributeMiddle_zhuangbei011;"},
    {12, "RkUIAttributeMiddle_2", "RkUIAttributeMiddle_2_tx", "onClickRkUIAttributeMiddle_zhuangbei012;"},
    {15, "RkUIAttributeMiddle_3", "RkUIAttributeMiddle_3_tx", "onClickRkUIAttributeMiddle_zhuangbei013;"},
    {14, "RkUIAttributeMiddle_4", "RkUIAttributeMiddle_4_tx", "onClickRkUIAttributeMiddle_zhuangbei014;"},
}};

// X(name, index) for every cell, in table order.
#define RANK_CELLS(X)                                                                                        \
    X(UIRkAttributeMiddle_wuqi, 0)                                                                           \
    X(RkUIAttributeMiddle_qizhan, 1)                                                                         \
    X(UIRkUIAttributeMiddle_yifu, 2)                                                                         \
    X(RkUIAttributeMiddle_hushou, 3)                                                                         \
    X(UIRkAttributeMiddle_huyao, 4)                                                                          \
    X(RkUIAttributeMiddle_xuezi, 5)                                                                          \
    X(UIRkMiddle_toushi, 6)                                                                                  \
    X(UIRkAttributeMiddle_xianglian, 7)                                                                      \
    X(UIRkMiddle_jiezhi, 8)                                                                                  \
    X(RkUIAttributeMiddle_shouzhuo, 9)                                                                       \
    X(RkUIAttributeMiddle_1, 10)                                                                             \
    X(RkUIAttributeMiddle_2, 11)                                                                             \
    X(RkUIAttributeMiddle_3, 12)                                                                             \
    X(RkUIAttributeMiddle_4, 13)
