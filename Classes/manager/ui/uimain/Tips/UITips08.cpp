/*
 * Asks one question and is used up by the answer. initDate stores the target and both callbacks,
 * and each button goes through press, which runs the chosen callback and then hides and removes
 * the tip. The close button counts as the second answer, so the asker gets a callback whichever
 * button is pressed.
 */
#include "manager/ui/uimain/Tips/UITips08.h"

UI_LAYOUT_CREATE(UITips08)

const UILayoutMembers<UITips08>& UITips08::layoutMembers() {
    static const UILayoutMembers<UITips08> rows = {
        uiMember<&UITips08::m_pCloseBtn>("Tips08CloseBtn"),
        uiMember<&UITips08::m_pBtn1>("Tips08Btn1"),
        uiMember<&UITips08::m_pBtn2>("Tips08Btn2"),
        uiMember<&UITips08::m_pLabel>("Tips08Label"),
    };
    return rows;
}

const UILayoutButtons<UITips08>& UITips08::layoutButtons() {
    static const UILayoutButtons<UITips08> rows = {UI_BUTTON(UITips08, Tips08CloseBtn),
                                                   UI_BUTTON(UITips08, Tips08Btn1),
                                                   UI_BUTTON(UITips08, Tips08Btn2)};
    return rows;
}

void UITips08::initDate(const std::string& text, const std::string& /*secondText*/, engine::Ref* target,
                        SelTipsHandler first, engine::Ref* firstObject, SelTipsHandler second,
                        engine::Ref* secondObject) {
    m_calls.set(target, first, firstObject, second, secondObject);
    if (m_pLabel)
        m_pLabel->setString(text);
}

void UITips08::closeView() {
    // Hiding comes first, while the tip still has its parent; the removal after it may drop the
    // last reference.
    setIsClickAndVisible(false, true);
    removeFromParentAndCleanup(true);
}

void UITips08::press(const TipsCall& call) {
    // Holds the tip until press returns, because the callback or closeView may release the last
    // other reference. The call is likewise a copy with its own references, so changing m_calls in
    // the callback does not affect it.
    engine::RefPtr<UITips08> self(this);
    call.run();
    closeView();
}

void UITips08::onClickButtonCallBack_Tips08Btn1(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    press(m_calls.firstCall());
}

void UITips08::onClickButtonCallBack_Tips08Btn2(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    press(m_calls.secondCall());
}

void UITips08::onClickButtonCallBack_Tips08CloseBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    press(m_calls.secondCall());
}
