/*
 * Ties the stall view's fields and buttons to the names in its layout through two static tables,
 * and passes each press on to the stall controller. A new button needs a handler in the class, a
 * row in layoutButtons and a forwarder at the end.
 */
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"

#include "manager/ui/uimain/Stall/UIStallLogic.h"

UI_LAYOUT_CREATE(UIBuyingChakan)

const UILayoutMembers<UIBuyingChakan>& UIBuyingChakan::layoutMembers() {
    using W = UIBuyingChakan;
    // Built on the first call and shared by all windows of this class. The compiler checks the
    // field but not the string, so a misspelt name shows up only at run time.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIBCkTt01>("UIBCkTt01"),
        uiMember<&W::m_pUIBCkTt02>("UIBCkTt02"),
        uiMember<&W::m_pUIBCkCloseBtn>("UIBCkCloseBtn"),
        uiMember<&W::m_pUIBCkBtn01>("UIBCkBtn01"),
        uiMember<&W::m_pUIBCkBtn02>("UIBCkBtn02"),
        uiMember<&W::m_pUIBCkBox>("UIBCkBox"),
        uiMember<&W::m_pUIBCkSSBtn>("UIBCkSSBtn"),
        uiMember<&W::m_pUIBCkLayer01>("UIBCkLayer01"),
        uiMember<&W::m_pScrollBuyingChakan>("ScrollBuyingChakan"),
        uiMember<&W::m_pBCkLeftArrow>("BCkLeftArrow"),
        uiMember<&W::m_pBCkRightArrow>("BCkRightArrow"),
        uiMember<&W::m_pUIBCkName001>("UIBCkName001"),
        uiMember<&W::m_pUIBCkTips>("UIBCkTips"),
    };
    return rows;
}

const UILayoutButtons<UIBuyingChakan>& UIBuyingChakan::layoutButtons() {
    using W = UIBuyingChakan;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIBCkCloseBtn), UI_BUTTON(W, UIBCkBtn01),   UI_BUTTON(W, UIBCkBtn02),
        UI_BUTTON(W, UIBCkSSBtn),    UI_BUTTON(W, BCkLeftArrow), UI_BUTTON(W, BCkRightArrow),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIBuyingChakan, UIBCkCloseBtn)
UI_FORWARD_BUTTON(UIBuyingChakan, UIBCkBtn01)
UI_FORWARD_BUTTON(UIBuyingChakan, UIBCkBtn02)
UI_FORWARD_BUTTON(UIBuyingChakan, UIBCkSSBtn)
UI_FORWARD_BUTTON(UIBuyingChakan, BCkLeftArrow)
UI_FORWARD_BUTTON(UIBuyingChakan, BCkRightArrow)
