/*
 * Ties the mail box's scroll view and close button to their layout names, and joins the box to its
 * logic. Both tables are static locals, built on the first call.
 */
#include "manager/ui/uimain/Infomation/UIMail.h"

UI_LAYOUT_CREATE(UIMail)

const UILayoutMembers<UIMail>& UIMail::layoutMembers() {
    static const UILayoutMembers<UIMail> rows = {
        uiMember<&UIMail::m_pInfoLayer4Scroll>("InfoLayer4Scroll"),
        uiMember<&UIMail::m_pUIMailCloseBtn>("UIMailCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMail>& UIMail::layoutButtons() {
    static const UILayoutButtons<UIMail> rows = {UI_BUTTON(UIMail, UIMailCloseBtn)};
    return rows;
}

void UIMail::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // The cast is unchecked, so the window passed in must be a UIMail.
    auto& box = static_cast<UIMail&>(window);
    UIMailLogic* logic = UIMailLogic::create();
    logic->initView(&box);
    box.setUIMailLogic(logic);
}

void UIMail::setUIMailLogic(UIMailLogic* logic) {
    if (logic)
        holdLogic(logic);
}

UI_FORWARD_BUTTON(UIMail, UIMailCloseBtn)
