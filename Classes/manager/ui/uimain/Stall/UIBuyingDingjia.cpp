/*
 * Lists which layout names fill the price popup's fields and which of them are buttons, and
 * forwards the close and confirm presses to the stall controller.
 */
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"

#include "manager/ui/uimain/Stall/UIStallLogic.h"

UI_LAYOUT_CREATE(UIBuyingDingjia)

const UILayoutMembers<UIBuyingDingjia>& UIBuyingDingjia::layoutMembers() {
    using W = UIBuyingDingjia;
    // The strings must keep the layout's exact spelling: UIBDjItemNum01 has a small j where the
    // other names have a capital one.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIBDJCloseBtn>("UIBDJCloseBtn"), uiMember<&W::m_pUIBDJItemName>("UIBDJItemName"),
        uiMember<&W::m_pUIBDJItem01>("UIBDJItem01"),     uiMember<&W::m_pUIBDjItemNum01>("UIBDjItemNum01"),
        uiMember<&W::m_pUIBDJbox1>("UIBDJbox1"),         uiMember<&W::m_pUIBDJbox2>("UIBDJbox2"),
        uiMember<&W::m_pUIBDJSsBtn>("UIBDJSsBtn"),       uiMember<&W::m_pUIBDJNumber01>("UIBDJNumber01"),
        uiMember<&W::m_pUIBDJNumber02>("UIBDJNumber02"),
    };
    return rows;
}

const UILayoutButtons<UIBuyingDingjia>& UIBuyingDingjia::layoutButtons() {
    using W = UIBuyingDingjia;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIBDJCloseBtn), UI_BUTTON(W, UIBDJSsBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIBuyingDingjia, UIBDJCloseBtn)
UI_FORWARD_BUTTON(UIBuyingDingjia, UIBDJSsBtn)
