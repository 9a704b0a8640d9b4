/*
 * Binds the reward popup's layout nodes to its members and hands its two button presses, close and
 * claim, to the logic. The popup and the logic know each other, so the destructor tells the logic
 * when the popup goes.
 */
#include "manager/ui/uimain/Assistant/UIRiseOrderTips.h"

#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"

UI_LAYOUT_CREATE(UIRiseOrderTips)

UIRiseOrderTips::~UIRiseOrderTips() {
    // The pointer is null when no logic was set or detachLogic ran first; the popup then goes
    // without a report.
    if (m_pLogic)
        m_pLogic->forgetTipsPopup(this);
}

const UILayoutMembers<UIRiseOrderTips>& UIRiseOrderTips::layoutMembers() {
    using W = UIRiseOrderTips;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pClose>("UIRiseOrderTipsCloseBtn"),
        uiMember<&W::m_pClaim>("UIRiseOrderTipsBtn1"),
        uiElement<&W::m_arrText, 0>("UIRiseOrderTipsTxt01"),
        uiElement<&W::m_arrText, 1>("UIRiseOrderTipsTxt02"),
        uiMember<&W::m_pItem>("UIRiseOrderTipsItemIcon"),
        uiMember<&W::m_pName>("UIRiseOrderTipsNum"),
    };
    return rows;
}

const UILayoutButtons<UIRiseOrderTips>& UIRiseOrderTips::layoutButtons() {
    static const UILayoutButtons<UIRiseOrderTips> rows = {
        UI_BUTTON(UIRiseOrderTips, UIRiseOrderTipsCloseBtn),
        UI_BUTTON(UIRiseOrderTips, UIRiseOrderTipsBtn1),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIRiseOrderTips, UIRiseOrderTipsCloseBtn)
UI_FORWARD_BUTTON(UIRiseOrderTips, UIRiseOrderTipsBtn1)
