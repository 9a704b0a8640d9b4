/*
 * Ties the detail panel's fields and buttons to the named nodes of its layout and passes the
 * presses on. One table pairs fields with node names, the other lists the nodes that take presses.
 * No text is set and no press is decided here; that stays with the controller.
 */
#include "manager/ui/uimain/instance/UIInstanceNewScroll.h"

UI_LAYOUT_CREATE(UIInstanceNewScroll)

const UILayoutMembers<UIInstanceNewScroll>& UIInstanceNewScroll::layoutMembers() {
    using W = UIInstanceNewScroll;
    // Built on the first call and then shared by all panels: the rows hold pointers to members,
    // not to widgets. The fields are private, so the table has to sit in a member function.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIInstanceNewScrollEasyBtn>("UIInstanceNewScrollEasyBtn"),
        uiMember<&W::m_pUIInstanceNewScrollNormalBtn>("UIInstanceNewScrollNormalBtn"),
        uiMember<&W::m_pUIInstanceNewScrollHardBtn>("UIInstanceNewScrollHardBtn"),
        uiMember<&W::m_pUIInstanceNewScrollName>("UIInstanceNewScrollName"),
        uiMember<&W::m_pUIInstanceNewScrollDesc>("UIInstanceNewScrollDesc"),
        uiMember<&W::m_pUIInstanceNewScrollEnterBtn>("UIInstanceNewScrollEnterBtn"),
        uiMember<&W::m_pUIInstanceNewScrollAutoBtn>("UIInstanceNewScrollAutoBtn"),
        uiMember<&W::m_pUIInstanceNewScrollItem>("UIInstanceNewScrollItem"),
        uiMember<&W::m_pUIInstanceNewScrollView>("UIInstanceNewScrollView"),
        uiMember<&W::m_pUIInstanceNewScrollReward>("UIInstanceNewScrollReward"),
        uiMember<&W::m_pUIInstanceNewScrollDifficulty>("UIInstanceNewScrollDifficulty"),
    };
    return rows;
}

const UILayoutButtons<UIInstanceNewScroll>& UIInstanceNewScroll::layoutButtons() {
    using W = UIInstanceNewScroll;
    // Five of the eleven bound nodes take presses; a new button needs a row here as well as one
    // above.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIInstanceNewScrollEasyBtn), UI_BUTTON(W, UIInstanceNewScrollNormalBtn),
        UI_BUTTON(W, UIInstanceNewScrollHardBtn), UI_BUTTON(W, UIInstanceNewScrollEnterBtn),
        UI_BUTTON(W, UIInstanceNewScrollAutoBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIInstanceNewScroll, UIInstanceNewScrollEasyBtn)
UI_FORWARD_BUTTON(UIInstanceNewScroll, UIInstanceNewScrollNormalBtn)
UI_FORWARD_BUTTON(UIInstanceNewScroll, UIInstanceNewScrollHardBtn)
UI_FORWARD_BUTTON(UIInstanceNewScroll, UIInstanceNewScrollEnterBtn)
UI_FORWARD_BUTTON(UIInstanceNewScroll, UIInstanceNewScrollAutoBtn)
