/*
 * Ties a day cell's icon and two flags to their layout nodes; the button table stays empty because
 * icon presses reach UISignLogic through the callback given to initView.
 */
#include "manager/ui/uimain/Activity/UISignBar.h"

UI_LAYOUT_CREATE(UISignBar)

const UILayoutMembers<UISignBar>& UISignBar::layoutMembers() {
    static const UILayoutMembers<UISignBar> rows = {
        uiMember<&UISignBar::m_pUISignBarIcon>("UISignBarIcon"),
        uiMember<&UISignBar::m_pUISignBarFlag1>("UISignBarFlag1"),
        uiMember<&UISignBar::m_pUISignBarFlag2>("UISignBarFlag2"),
    };
    return rows;
}

const UILayoutButtons<UISignBar>& UISignBar::layoutButtons() {
    static const UILayoutButtons<UISignBar> rows;
    return rows;
}
