/*
 * Ties the wedding window's members and buttons to their names in the layout and forwards both
 * button presses to the marriage logic.
 */
#include "manager/ui/uimain/marriage/UICouplesMarry.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesMarry)

const UILayoutMembers<UICouplesMarry>& UICouplesMarry::layoutMembers() {
    using W = UICouplesMarry;
    // The strings have to match the layout's node names, as a member is found by its name.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesMarryCloseBtn>("UICouplesMarryCloseBtn"),
        uiMember<&W::m_pUICouplesMarryBtn01>("UICouplesMarryBtn01"),
        uiMember<&W::m_pUICMPlayericon01>("UICMPlayericon01"),
        uiMember<&W::m_pUICMPlayericon02>("UICMPlayericon02"),
        uiMember<&W::m_pUICMPlayerName01>("UICMPlayerName01"),
        uiMember<&W::m_pUICMPlayerName02>("UICMPlayerName02"),
        uiMember<&W::m_pUICMPlayerName03>("UICMPlayerName03"),
    };
    return rows;
}

const UILayoutButtons<UICouplesMarry>& UICouplesMarry::layoutButtons() {
    static const UILayoutButtons<UICouplesMarry> rows = {
        UI_BUTTON(UICouplesMarry, UICouplesMarryCloseBtn),
        UI_BUTTON(UICouplesMarry, UICouplesMarryBtn01),
    };
    return rows;
}

// Both handlers end in UIMarriageLogic::releaseUI, which drops the other marriage windows along
// with this one.
UI_FORWARD_BUTTON(UICouplesMarry, UICouplesMarryCloseBtn)
UI_FORWARD_BUTTON(UICouplesMarry, UICouplesMarryBtn01)
