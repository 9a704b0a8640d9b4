/*
 * Passes the press of a list row's single button to a target object and member function chosen by
 * whoever fills the list.
 */
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"

UI_LAYOUT_CREATE(UIScrollLimitedTimeActivity01)

const UILayoutMembers<UIScrollLimitedTimeActivity01>& UIScrollLimitedTimeActivity01::layoutMembers() {
    using W = UIScrollLimitedTimeActivity01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIScrollLTActivity01Btn01>("UIScrollLTActivity01Btn01")};
    return rows;
}

// The layout spells this selector so.
const UILayoutButtons<UIScrollLimitedTimeActivity01>& UIScrollLimitedTimeActivity01::layoutButtons() {
    // The selector is given as literal text, and its closing semicolon is part of that text.
    static const UILayoutButtons<UIScrollLimitedTimeActivity01> rows = {UI_BUTTON_SELECTOR(
        UIScrollLimitedTimeActivity01, UIScrollLTActivity01Btn01, "onClickUIAttribute_lianti_1;")};
    return rows;
}

// Replaces both halves of the callback together, since the function is only meaningful on its own
// target.
void UIScrollLimitedTimeActivity01::initView(engine::Ref* target, Callback callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

void UIScrollLimitedTimeActivity01::onClickButtonCallBack_UIScrollLTActivity01Btn01(engine::Ref* sender,
                                                                                    engine::ControlEvent) {
    // Both are null until initView runs, so an earlier press does nothing.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(sender);
}
