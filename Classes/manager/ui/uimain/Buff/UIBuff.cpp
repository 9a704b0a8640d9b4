/*
 * Ties the node names in the three buff layouts to typed members and lists the buttons that answer
 * presses. Each table is a function-local static, built on the first call and shared by all
 * instances of its class. Only the close press has an effect on the window, and it goes through
 * the logic.
 */
#include "manager/ui/uimain/Buff/UIBuff.h"

#include "manager/ui/uimain/Buff/UIBuffLogic.h"

UI_LAYOUT_CREATE(UIBuff)
UI_LAYOUT_CREATE(UIScrollBuff)
UI_LAYOUT_CREATE(UIScrollBuffContent)

const UILayoutMembers<UIBuff>& UIBuff::layoutMembers() {
    static const UILayoutMembers<UIBuff> rows = {
        uiMember<&UIBuff::m_pScrollBuff>("ScrollBuff"),
        uiMember<&UIBuff::m_pScrollBuffDescribe>("ScrollBuffDescribe"),
        uiMember<&UIBuff::m_pBuffTips>("BuffTips"),
        uiMember<&UIBuff::m_pBuffCloseBtn>("BuffCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIBuff>& UIBuff::layoutButtons() {
    static const UILayoutButtons<UIBuff> rows = {UI_BUTTON(UIBuff, BuffCloseBtn)};
    return rows;
}

void UIBuff::onClickButtonCallBack_BuffCloseBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // closeUI removes the window from its parent and drops the logic's reference, so the window
    // may be gone on return; touch no member after the call.
    if (m_pLogic)
        m_pLogic->closeUI();
}

const UILayoutMembers<UIScrollBuff>& UIScrollBuff::layoutMembers() {
    static const UILayoutMembers<UIScrollBuff> rows = {
        uiMember<&UIScrollBuff::m_pBuffNameLabel>("BuffNameLabel"),
        uiMember<&UIScrollBuff::m_pBuffTimeLabel>("BuffTimeLabel"),
        uiMember<&UIScrollBuff::m_pBuffIconBtn>("BuffIconBtn"),
        uiMember<&UIScrollBuff::m_pBuffNode>("BuffNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollBuff>& UIScrollBuff::layoutButtons() {
    static const UILayoutButtons<UIScrollBuff> rows = {UI_BUTTON(UIScrollBuff, BuffIconBtn)};
    return rows;
}

void UIScrollBuff::onClickButtonCallBack_BuffIconBtn(engine::Ref* /*sender*/,
                                                     engine::ControlEvent /*event*/) {
    // UIBuffLogic hides this model button and gives each row its own button with its own handler,
    // so a press here is only logged.
    engine::log("onClickButtonCallBack_onClickButtonCallBack_BuffIconBtn");
}

const UILayoutMembers<UIScrollBuffContent>& UIScrollBuffContent::layoutMembers() {
    static const UILayoutMembers<UIScrollBuffContent> rows = {
        uiMember<&UIScrollBuffContent::m_pBuffDescribeLabel>("BuffDescribeLabel"),
    };
    return rows;
}

const UILayoutButtons<UIScrollBuffContent>& UIScrollBuffContent::layoutButtons() {
    // The description content has no buttons, so the table is empty.
    static const UILayoutButtons<UIScrollBuffContent> rows = {};
    return rows;
}
