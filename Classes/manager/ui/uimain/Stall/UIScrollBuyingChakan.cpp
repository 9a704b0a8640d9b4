/*
 * Binds one goods cell of the stall view to its layout and forwards its two presses, one to select
 * the goods and one to look at them, to the stall controller.
 */
#include "manager/ui/uimain/Stall/UIScrollBuyingChakan.h"

#include "manager/ui/uimain/Stall/UIStallLogic.h"

UI_LAYOUT_CREATE(UIScrollBuyingChakan)

const UILayoutMembers<UIScrollBuyingChakan>& UIScrollBuyingChakan::layoutMembers() {
    using W = UIScrollBuyingChakan;
    // The order of the rows carries no meaning, since each pairs a field with a name: Num02 may
    // well stand before Num01.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUISBCNodeBtn01>("UISBCNodeBtn01"),
        uiMember<&W::m_pSBCNode01Num02>("SBCNode01Num02"),
        uiMember<&W::m_pSBCNode01Num01>("SBCNode01Num01"),
        uiMember<&W::m_pSBCItemName01>("SBCItemName01"),
        uiMember<&W::m_pUISBCNode01Item01Btn>("UISBCNode01Item01Btn"),
        uiMember<&W::m_pUISBCNode01Item01>("UISBCNode01Item01"),
        uiMember<&W::m_pUISBCItemNum01>("UISBCItemNum01"),
        uiMember<&W::m_pUISBCSelect01>("UISBCSelect01"),
    };
    return rows;
}

const UILayoutButtons<UIScrollBuyingChakan>& UIScrollBuyingChakan::layoutButtons() {
    using W = UIScrollBuyingChakan;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UISBCNodeBtn01), UI_BUTTON(W, UISBCNode01Item01Btn)};
    return rows;
}

UI_FORWARD_BUTTON(UIScrollBuyingChakan, UISBCNodeBtn01)
UI_FORWARD_BUTTON(UIScrollBuyingChakan, UISBCNode01Item01Btn)
