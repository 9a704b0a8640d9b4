/*
 * Binds one row of the stall list to its layout and forwards the press of its single button to the
 * stall controller.
 */
#include "manager/ui/uimain/Stall/UIBuyingList01.h"

#include "manager/ui/uimain/Stall/UIStallLogic.h"

UI_LAYOUT_CREATE(UIBuyingList01)

const UILayoutMembers<UIBuyingList01>& UIBuyingList01::layoutMembers() {
    using W = UIBuyingList01;
    // All rows of the list share this one table; only the fields it points to differ from row to
    // row.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIBL01TWname>("UIBL01TWname"),
        uiMember<&W::m_pUIBL01PlayerID>("UIBL01PlayerID"),
        uiMember<&W::m_pUIBL01Num01>("UIBL01Num01"),
        uiMember<&W::m_pUIBL01Btn01>("UIBL01Btn01"),
    };
    return rows;
}

const UILayoutButtons<UIBuyingList01>& UIBuyingList01::layoutButtons() {
    using W = UIBuyingList01;
    // The row's layout names this selector without the colon.
    static const UILayoutButtons<W> rows = {UI_BUTTON_SELECTOR(W, UIBL01Btn01, "onClickUIBL01Btn01")};
    return rows;
}

UI_FORWARD_BUTTON(UIBuyingList01, UIBL01Btn01)
