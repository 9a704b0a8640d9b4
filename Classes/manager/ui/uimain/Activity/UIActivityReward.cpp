/*
 * Connects the hub window and its scroll content to their layouts and hands the window over to its
 * logic. The member tables match layout names with fields, and the button tables name the presses
 * that are forwarded to the handlers of UIActivityRewardLogic. When the hub is opened, bindHosted
 * makes a logic, lets it fill the content reached through getContent, and leaves it in the hub's
 * keeping.
 */
#include "manager/ui/uimain/Activity/UIActivityReward.h"

#include "manager/ui/uimain/Activity/UIActivityRewardLogic.h"

UI_LAYOUT_CREATE(UIActivityCustomScrollView2)
UI_LAYOUT_CREATE(UIActivityReward)

const UILayoutMembers<UIActivityCustomScrollView2>& UIActivityCustomScrollView2::layoutMembers() {
    using W = UIActivityCustomScrollView2;
    // The slot order matters to the grid: slot 0 gives the entry size and the first position, slot
    // 1 the column step, and slot 2 the height of the second row.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrPlaceholders, 0>("UIACSVBtn01"),
        uiElement<&W::m_arrPlaceholders, 1>("UIACSVBtn02"),
        uiElement<&W::m_arrPlaceholders, 2>("UIACSVBtn03"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCustomScrollView2>& UIActivityCustomScrollView2::layoutButtons() {
    using W = UIActivityCustomScrollView2;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIACSVBtn01), UI_BUTTON(W, UIACSVBtn02),
                                            UI_BUTTON(W, UIACSVBtn03)};
    return rows;
}

UI_FORWARD_BUTTON(UIActivityCustomScrollView2, UIACSVBtn01)
UI_FORWARD_BUTTON(UIActivityCustomScrollView2, UIACSVBtn02)
UI_FORWARD_BUTTON(UIActivityCustomScrollView2, UIACSVBtn03)

const UILayoutMembers<UIActivityReward>& UIActivityReward::layoutMembers() {
    using W = UIActivityReward;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityRewardCloseBtn>("UIActivityRewardCloseBtn"),
        uiMember<&W::m_pUIActivityRewardLeftarrow>("UIActivityRewardLeftarrow"),
        uiMember<&W::m_pUIActivityRewardRightarrow>("UIActivityRewardRightarrow"),
        uiMember<&W::m_pUIActivityRewardCustomScrollView>("UIActivityRewardCustomScrollView"),
    };
    return rows;
}

const UILayoutButtons<UIActivityReward>& UIActivityReward::layoutButtons() {
    using W = UIActivityReward;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIActivityRewardCloseBtn),
                                            UI_BUTTON(W, UIActivityRewardLeftarrow),
                                            UI_BUTTON(W, UIActivityRewardRightarrow)};
    return rows;
}

UI_FORWARD_BUTTON(UIActivityReward, UIActivityRewardCloseBtn)
UI_FORWARD_BUTTON(UIActivityReward, UIActivityRewardLeftarrow)
UI_FORWARD_BUTTON(UIActivityReward, UIActivityRewardRightarrow)

void UIActivityReward::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pUIActivityRewardCustomScrollView)
        m_pUIActivityRewardCustomScrollView->setMoveState(false);
    if (m_pUIActivityRewardLeftarrow)
        m_pUIActivityRewardLeftarrow->setEnabled(false);
    if (m_pUIActivityRewardRightarrow)
        m_pUIActivityRewardRightarrow->setEnabled(false);
}

UIActivityCustomScrollView2* UIActivityReward::getContent() const {
    // Null when the scroll view is missing or its container is of another class; the logic then
    // builds no entries.
    return m_pUIActivityRewardCustomScrollView ? dynamic_cast<UIActivityCustomScrollView2*>(
                                                     m_pUIActivityRewardCustomScrollView->getContainer())
                                               : nullptr;
}

void UIActivityReward::setUIActivityRewardLogic(UIActivityRewardLogic* logic) {
    if (logic)
        holdLogic(logic);
}

void UIActivityReward::bindHosted(UIMainLogic&, UIBaseLayer& window) {
    auto* hub = dynamic_cast<UIActivityReward*>(&window);
    if (!hub)
        return;
    // The new logic is autoreleased, so the hub must hold it before this call ends. The logic
    // keeps only a plain pointer back, so the two do not keep each other alive.
    UIActivityRewardLogic* logic = UIActivityRewardLogic::create();
    logic->initView(hub);
    hub->setUIActivityRewardLogic(logic);
}
