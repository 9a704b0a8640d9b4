/*
 * Ties the window's layout to C++: two static tables pair names in the layout with members and
 * with button handlers, and the macros at the end pass presses on to the logic set on the window.
 * The window keeps no gift state; its logic fills the widgets through the getters.
 */
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteous.h"

#include "manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic.h"

UI_LAYOUT_CREATE(UIActivityUpdatecourteous)

const UILayoutMembers<UIActivityUpdatecourteous>& UIActivityUpdatecourteous::layoutMembers() {
    using W = UIActivityUpdatecourteous;
    // Array rows pair a zero-based index with a one-based layout name: m_arrSlots[0] is
    // UIGPItemIcon01 and m_arrNames[3] is UIGPItemName04.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityUCCloseBtn>("UIActivityUCCloseBtn"),
        uiMember<&W::m_pUIAUNumTxt01>("UIAUNumTxt01"),
        uiMember<&W::m_pUIAUBtn01>("UIAUBtn01"),
        uiMember<&W::m_pUIAUBtn02>("UIAUBtn02"),
        uiElement<&W::m_arrSlots, 0>("UIGPItemIcon01"),
        uiElement<&W::m_arrSlots, 1>("UIGPItemIcon02"),
        uiElement<&W::m_arrSlots, 2>("UIGPItemIcon03"),
        uiElement<&W::m_arrSlots, 3>("UIGPItemIcon04"),
        uiElement<&W::m_arrNames, 0>("UIGPItemName01"),
        uiElement<&W::m_arrNames, 1>("UIGPItemName02"),
        uiElement<&W::m_arrNames, 2>("UIGPItemName03"),
        uiElement<&W::m_arrNames, 3>("UIGPItemName04"),
    };
    return rows;
}

const UILayoutButtons<UIActivityUpdatecourteous>& UIActivityUpdatecourteous::layoutButtons() {
    using W = UIActivityUpdatecourteous;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIActivityUCCloseBtn), UI_BUTTON(W, UIAUBtn01),
                                            UI_BUTTON(W, UIAUBtn02)};
    return rows;
}

void UIActivityUpdatecourteous::setUIActivityUpdatecourteousLogic(UIActivityUpdatecourteousLogic* logic) {
    // A null argument keeps the logic set earlier, so this call cannot detach it.
    if (logic)
        m_pLogic = logic;
}

UI_FORWARD_BUTTON(UIActivityUpdatecourteous, UIActivityUCCloseBtn)
UI_FORWARD_BUTTON(UIActivityUpdatecourteous, UIAUBtn01)
UI_FORWARD_BUTTON(UIActivityUpdatecourteous, UIAUBtn02)
