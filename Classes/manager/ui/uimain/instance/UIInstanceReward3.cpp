/*
 * Binds the sweep-reward window's fields to its layout nodes and forwards its two buttons to the
 * controller. The four rewards are held in arrays, so their rows come from a macro that turns a
 * reward number into both an array index and a node name.
 */
#include "manager/ui/uimain/instance/UIInstanceReward3.h"

UI_LAYOUT_CREATE(UIInstanceReward3)

// Reward N (1 to 4): its item slot and its label.
#define REWARD3_ITEM_ROWS(N)                                                                                 \
    uiElement<&W::m_arrItems, N - 1>("InstanceReward3Item" #N),                                              \
        uiElement<&W::m_arrItemLabels, N - 1>("InstanceReward3Item" #N "Label")

const UILayoutMembers<UIInstanceReward3>& UIInstanceReward3::layoutMembers() {
    using W = UIInstanceReward3;
    // Six single fields and two rows for each of the four rewards make fourteen.
    // REWARD3_ITEM_ROWS(2) binds element 1 of both arrays, to "InstanceReward3Item2" and
    // "InstanceReward3Item2Label". The macro relies on the alias W declared above.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pInstanceReward3CloseBtn>("InstanceReward3CloseBtn"),
        uiMember<&W::m_pInstanceReward3ConfirmBtn>("InstanceReward3ConfirmBtn"),
        uiMember<&W::m_pInstanceReward3TimeLabel>("InstanceReward3TimeLabel"),
        uiMember<&W::m_pInstanceReward3NumLabel>("InstanceReward3NumLabel"),
        uiMember<&W::m_pInstanceReward3EXPLabel>("InstanceReward3EXPLabel"),
        uiMember<&W::m_pInstanceReward3CopperLabel>("InstanceReward3CopperLabel"),
        REWARD3_ITEM_ROWS(1),
        REWARD3_ITEM_ROWS(2),
        REWARD3_ITEM_ROWS(3),
        REWARD3_ITEM_ROWS(4),
    };
    return rows;
}
#undef REWARD3_ITEM_ROWS

const UILayoutButtons<UIInstanceReward3>& UIInstanceReward3::layoutButtons() {
    using W = UIInstanceReward3;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, InstanceReward3CloseBtn),
                                            UI_BUTTON(W, InstanceReward3ConfirmBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIInstanceReward3, InstanceReward3CloseBtn)
UI_FORWARD_BUTTON(UIInstanceReward3, InstanceReward3ConfirmBtn)
