/*
 * Ties the revival layout to its logic: one table pairs members with node names, the other pairs
 * button handlers with selectors. A press enters through a handler here and is passed to the
 * logic, which does the work. initLogic must have run first, because without a logic a press has
 * no effect beyond the close button's log line.
 */
#include "manager/ui/dialog/UIReborn.h"

#include "engine/base/Log.h"
#include "manager/ui/dialog/UIRebornLogic.h"

UI_LAYOUT_CREATE(UIReborn)

UIReborn::~UIReborn() {
    // The logic was given this view's raw pointer, so it is told to drop it in case something else
    // keeps the logic alive after the view.
    if (m_pLogic)
        m_pLogic->forgetView(this);
}

const UILayoutMembers<UIReborn>& UIReborn::layoutMembers() {
    // Built on the first call and shared by every instance. The strings must match the layout's
    // node names exactly, so renaming a member leaves its string as it is.
    static const UILayoutMembers<UIReborn> rows = {
        uiMember<&UIReborn::m_pUIRebornNode01>("UIRebornNode01"),
        uiMember<&UIReborn::m_pUIRebornNode01uideath_icon>("UIRebornNode01uideath_icon"),
        uiMember<&UIReborn::m_pUIRebornNode01RebornItemNumLabel>("UIRebornNode01RebornItemNumLabel"),
        uiMember<&UIReborn::m_pUIRebornNode01RebornCountLabel>("UIRebornNode01RebornCountLabel"),
        uiMember<&UIReborn::m_pNode01ui_death_revival_0>("Node01ui_death_revival_0"),
        uiMember<&UIReborn::m_pNode01ui_death_revival_1>("Node01ui_death_revival_1"),
        uiMember<&UIReborn::m_pNode01ui_death_revival_2>("Node01ui_death_revival_2"),
        uiMember<&UIReborn::m_pUIRebornNode02>("UIRebornNode02"),
        uiMember<&UIReborn::m_pUIRebornNode02uideath_icon>("UIRebornNode02uideath_icon"),
        uiMember<&UIReborn::m_pUIRebornNode02RebornItemNumLabel>("UIRebornNode02RebornItemNumLabel"),
        uiMember<&UIReborn::m_pUIRebornNode02RebornCountLabel>("UIRebornNode02RebornCountLabel"),
        uiMember<&UIReborn::m_pNode02ui_death_revival_0>("Node02ui_death_revival_0"),
        uiMember<&UIReborn::m_pNode02ui_death_revival_2>("Node02ui_death_revival_2"),
        uiMember<&UIReborn::m_pRebornCloseBtn>("RebornCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIReborn>& UIReborn::layoutButtons() {
    // The choice buttons spell out their selectors because the layout's names differ from the
    // members': Node01ui_death_revival_2 answers to "onClickNode01UIDeathStrong2:".
    static const UILayoutButtons<UIReborn> rows = {
        UI_BUTTON(UIReborn, RebornCloseBtn),
        UI_BUTTON_SELECTOR(UIReborn, Node01ui_death_revival_0, "onClickNode01UIDeathStrong0:"),
        UI_BUTTON_SELECTOR(UIReborn, Node01ui_death_revival_1, "onClickNode01UIDeathStrong1:"),
        UI_BUTTON_SELECTOR(UIReborn, Node01ui_death_revival_2, "onClickNode01UIDeathStrong2:"),
        UI_BUTTON_SELECTOR(UIReborn, Node02ui_death_revival_0, "onClickNode02UIDeathStrong0:"),
        UI_BUTTON_SELECTOR(UIReborn, Node02ui_death_revival_2, "onClickNode02UIDeathStrong2:"),
    };
    return rows;
}

void UIReborn::initLogic() {
    // A repeated call keeps the present logic, and with it whatever state that has gathered.
    if (!m_pLogic)
        holdLogic(UIRebornLogic::createUIRebornLogic(this));
}

void UIReborn::onClickButtonCallBack_RebornCloseBtn(engine::Ref* sender, engine::ControlEvent event) {
    engine::log("onClickButtonCallBack_RebornCloseBtn");
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_RebornCloseBtn(sender, event);
}

// Both bodies' buttons of the same choice go to one handler of the logic.
#define UIREBORN_FORWARD(Button, Choice)                                                                     \
    void UIReborn::onClickButtonCallBack_##Button(engine::Ref* sender, engine::ControlEvent event) {         \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Choice(sender, event);                                         \
    }
// For example, a press on Node02ui_death_revival_2 reaches
// onClickButtonCallBack_ui_death_revival_2, as does Node01's. Choice 1 has a single line because
// the second body has no such button.
UIREBORN_FORWARD(Node01ui_death_revival_0, ui_death_revival_0)
UIREBORN_FORWARD(Node02ui_death_revival_0, ui_death_revival_0)
UIREBORN_FORWARD(Node01ui_death_revival_1, ui_death_revival_1)
UIREBORN_FORWARD(Node01ui_death_revival_2, ui_death_revival_2)
UIREBORN_FORWARD(Node02ui_death_revival_2, ui_death_revival_2)
#undef UIREBORN_FORWARD
