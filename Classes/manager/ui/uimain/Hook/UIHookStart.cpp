/*
 * Ties the start window's layout to its fields and passes its clicks on; it decides nothing
 * itself. The controller given through setUIHookLogic receives the clicks, so it is to be set
 * before the window is used.
 */
#include "manager/ui/uimain/Hook/UIHookStart.h"

#include "manager/ui/uimain/Hook/UIHookLogic.h"

UI_LAYOUT_CREATE(UIHookStart)

const UILayoutMembers<UIHookStart>& UIHookStart::layoutMembers() {
    using W = UIHookStart;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pBuyingItemTextboxBtn>("BuyingItemTextboxBtn"),
        uiMember<&W::m_pUIHookStartChoseBtn>("UIHookStartChoseBtn"),
        uiMember<&W::m_pUIHookStartTimeTxt>("UIHookStartTimeTxt"),
        uiMember<&W::m_pUIHookStarkBtn01>("UIHookStarkBtn01"),
        uiMember<&W::m_pUIHookStarkCloseBtn>("UIHookStarkCloseBtn"),
        uiMember<&W::m_pUIHookStartItem01>("UIHookStartItem01"),
        uiMember<&W::m_pUIHookStartIBuyBtn01>("UIHookStartIBuyBtn01"),
        uiMember<&W::m_pUIHookStartItemTxt01>("UIHookStartItemTxt01"),
        uiMember<&W::m_pUIHookStartItem02>("UIHookStartItem02"),
        uiMember<&W::m_pUIHookStartIBuyBtn02>("UIHookStartIBuyBtn02"),
        uiMember<&W::m_pUIHookStartItemTxt02>("UIHookStartItemTxt02"),
    };
    return rows;
}

const UILayoutButtons<UIHookStart>& UIHookStart::layoutButtons() {
    using W = UIHookStart;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIHookStartChoseBtn), UI_BUTTON(W, UIHookStarkBtn01), UI_BUTTON(W, UIHookStarkCloseBtn),
        UI_BUTTON(W, UIHookStartIBuyBtn01), UI_BUTTON(W, UIHookStartIBuyBtn02)};
    return rows;
}

// Each line hands a click to the UIHookLogic method of the same name. A new button needs its entry
// in layoutButtons, a handler in the header, a line here and a method in the controller.
UI_FORWARD_BUTTON(UIHookStart, UIHookStartChoseBtn)
UI_FORWARD_BUTTON(UIHookStart, UIHookStarkBtn01)
UI_FORWARD_BUTTON(UIHookStart, UIHookStarkCloseBtn)
UI_FORWARD_BUTTON(UIHookStart, UIHookStartIBuyBtn01)
UI_FORWARD_BUTTON(UIHookStart, UIHookStartIBuyBtn02)
