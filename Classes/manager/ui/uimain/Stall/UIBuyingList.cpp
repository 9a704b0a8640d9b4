/*
 * Connects the stall list window to its layout and sends its six button presses to the stall
 * controller, which does the searching and paging.
 */
#include "manager/ui/uimain/Stall/UIBuyingList.h"

#include "manager/ui/uimain/Stall/UIStallLogic.h"

UI_LAYOUT_CREATE(UIBuyingList)

const UILayoutMembers<UIBuyingList>& UIBuyingList::layoutMembers() {
    using W = UIBuyingList;
    // Each string is the field's name without m_p. The table is a function's static, so it is made
    // once and the returned reference stays valid.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pBuyingListCloseBtn>("BuyingListCloseBtn"),
        uiMember<&W::m_pUIBLSsXzBtn01>("UIBLSsXzBtn01"),
        uiMember<&W::m_pUIBLSsXzBtn02>("UIBLSsXzBtn02"),
        uiMember<&W::m_pUIBLBox>("UIBLBox"),
        uiMember<&W::m_pUIBLSsBtn>("UIBLSsBtn"),
        uiMember<&W::m_pUIBLNode01>("UIBLNode01"),
        uiMember<&W::m_pUIBLLeftBtn>("UIBLLeftBtn"),
        uiMember<&W::m_pUIBLRightBtn>("UIBLRightBtn"),
        uiMember<&W::m_pUIBLNumberTxt01>("UIBLNumberTxt01"),
    };
    return rows;
}

const UILayoutButtons<UIBuyingList>& UIBuyingList::layoutButtons() {
    using W = UIBuyingList;
    // Sprite buttons and the two page buttons, which are of another class, are listed in the same
    // way. A button missing here would still be bound as a field but have no press handler listed.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, BuyingListCloseBtn), UI_BUTTON(W, UIBLSsXzBtn01), UI_BUTTON(W, UIBLSsXzBtn02),
        UI_BUTTON(W, UIBLSsBtn),          UI_BUTTON(W, UIBLLeftBtn),   UI_BUTTON(W, UIBLRightBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIBuyingList, BuyingListCloseBtn)
UI_FORWARD_BUTTON(UIBuyingList, UIBLSsXzBtn01)
UI_FORWARD_BUTTON(UIBuyingList, UIBLSsXzBtn02)
UI_FORWARD_BUTTON(UIBuyingList, UIBLSsBtn)
UI_FORWARD_BUTTON(UIBuyingList, UIBLLeftBtn)
UI_FORWARD_BUTTON(UIBuyingList, UIBLRightBtn)
