/*
 * Tells the shared layout code which named node of the market window goes into which member and
 * which buttons the window answers, then passes their presses to the market logic. Both tables are
 * function-local statics: they are built on the first call and shared by all windows of the class.
 */
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhs.h"

#include "manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic.h"

UI_LAYOUT_CREATE(UIGameplayYdhs)

const UILayoutMembers<UIGameplayYdhs>& UIGameplayYdhs::layoutMembers() {
    using W = UIGameplayYdhs;
    // The strings must match the node names in the layout. Those count from 01 while the arrays
    // count from 0, so "UIGameplayYdhsbg03" fills m_pRowHolder[2] and "UIGameplayYdhsOverTxt03"
    // its notice, m_pOverTxt[2].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGameplayYdhsPicbg>("UIGameplayYdhsPicbg"),
        uiMember<&W::m_pUIGameplayYdhsLvpic>("UIGameplayYdhsLvpic"),
        uiMember<&W::m_pUIGameplayYdhsprogress>("UIGameplayYdhsprogress"),
        uiElement<&W::m_pRowHolder, 0>("UIGameplayYdhsbg01"),
        uiElement<&W::m_pRowHolder, 1>("UIGameplayYdhsbg02"),
        uiElement<&W::m_pRowHolder, 2>("UIGameplayYdhsbg03"),
        uiElement<&W::m_pRowHolder, 3>("UIGameplayYdhsbg04"),
        uiMember<&W::m_pUIGameplayYdhsTalktxt01>("UIGameplayYdhsTalktxt01"),
        uiMember<&W::m_pUIGameplayYdhsFulltxt01>("UIGameplayYdhsFulltxt01"),
        uiMember<&W::m_pUIGameplayYdhsLvtxt01>("UIGameplayYdhsLvtxt01"),
        uiElement<&W::m_pOverTxt, 0>("UIGameplayYdhsOverTxt01"),
        uiElement<&W::m_pOverTxt, 1>("UIGameplayYdhsOverTxt02"),
        uiElement<&W::m_pOverTxt, 2>("UIGameplayYdhsOverTxt03"),
        uiElement<&W::m_pOverTxt, 3>("UIGameplayYdhsOverTxt04"),
        uiMember<&W::m_pUIGameplayYdhsCount>("UIGameplayYdhsCount"),
        uiMember<&W::m_pUIGameplayYdhsCloseBtn>("UIGameplayYdhsCloseBtn"),
        uiMember<&W::m_pUIGameplayYdhsRefreshBtn>("UIGameplayYdhsRefreshBtn"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayYdhs>& UIGameplayYdhs::layoutButtons() {
    // Trade buttons are absent here because each offer row is a window of its own and lists its
    // button in UIGameplayYdhsItem01.
    static const UILayoutButtons<UIGameplayYdhs> rows = {
        UI_BUTTON(UIGameplayYdhs, UIGameplayYdhsCloseBtn),
        UI_BUTTON(UIGameplayYdhs, UIGameplayYdhsRefreshBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIGameplayYdhs, UIGameplayYdhsCloseBtn)
UI_FORWARD_BUTTON(UIGameplayYdhs, UIGameplayYdhsRefreshBtn)
