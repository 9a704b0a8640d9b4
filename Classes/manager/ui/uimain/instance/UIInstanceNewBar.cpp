/*
 * Ties a list row to its layout: one table pairs layout names with the row's fields, another names
 * its button, and the button's press is forwarded to the controller.
 */
#include "manager/ui/uimain/instance/UIInstanceNewBar.h"

UI_LAYOUT_CREATE(UIInstanceNewBar)

const UILayoutMembers<UIInstanceNewBar>& UIInstanceNewBar::layoutMembers() {
    using W = UIInstanceNewBar;
    // Built once, on the first call, and shared by the rows; a string here has to match the name
    // given in the layout.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIInstanceNewBarBtn>("UIInstanceNewBarBtn"),
        uiMember<&W::m_pUIInstanceNewBarIcon>("UIInstanceNewBarIcon"),
        uiMember<&W::m_pUIInstanceNewBarName>("UIInstanceNewBarName"),
        uiMember<&W::m_pUIInstanceNewBarLevel>("UIInstanceNewBarLevel"),
        uiMember<&W::m_pUIInstanceNewBarNum>("UIInstanceNewBarNum"),
        uiMember<&W::m_pUIInstanceNewBarSelect>("UIInstanceNewBarSelect"),
    };
    return rows;
}

const UILayoutButtons<UIInstanceNewBar>& UIInstanceNewBar::layoutButtons() {
    using W = UIInstanceNewBar;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIInstanceNewBarBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIInstanceNewBar, UIInstanceNewBarBtn)
