/*
 * Runs the paid revival window, whose confirm button asks for a revival of kind 2. Events 143 to
 * 145 go through ReviveLogic to toggle the window, remove it or refresh its seconds. The window
 * and its logic are linked both ways by setUIReviveYBLogic, and the destructor undoes the logic's
 * side.
 */
#include "manager/ui/uimain/Revive/UIReviveYB.h"

#include <string>

#include "manager/ui/uimain/Revive/UIReviveYBLogic.h"

UI_LAYOUT_CREATE(UIReviveYB)

namespace {
constexpr int kShowEvent = 143;
constexpr int kHideEvent = 144;
constexpr int kCountEvent = 145;
} // namespace

UIReviveYB::~UIReviveYB() {
    // Without this the logic would keep a dangling pointer. After hide the logic's pointer is
    // already null, so the call changes nothing.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UIReviveYB>& UIReviveYB::layoutMembers() {
    static const UILayoutMembers<UIReviveYB> rows = {
        uiMember<&UIReviveYB::m_pReviveYBCloseBtn>("ReviveYBCloseBtn"),
        uiMember<&UIReviveYB::m_pReviveYBConfirmBtn>("ReviveYBConfirmBtn"),
        uiMember<&UIReviveYB::m_pReviveYBKillerName>("ReviveYBKillerName"),
        uiMember<&UIReviveYB::m_pReviveYBRemainingTime>("ReviveYBRemainingTime"),
    };
    return rows;
}

const UILayoutButtons<UIReviveYB>& UIReviveYB::layoutButtons() {
    static const UILayoutButtons<UIReviveYB> rows = {UI_BUTTON(UIReviveYB, ReviveYBCloseBtn),
                                                     UI_BUTTON(UIReviveYB, ReviveYBConfirmBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIReviveYB, ReviveYBCloseBtn)
UI_FORWARD_BUTTON(UIReviveYB, ReviveYBConfirmBtn)

engine::Ref* UIReviveYB::createLogic() {
    return UIReviveYBLogic::create();
}

void UIReviveYB::setUILogic(UIBaseLogic* logic) {
    setUIReviveYBLogic(dynamic_cast<UIReviveYBLogic*>(logic));
}

void UIReviveYB::setUIReviveYBLogic(UIReviveYBLogic* logic) {
    // Also catches the failed cast from setUILogic.
    if (!logic)
        return;
    m_pLogic = logic;
    logic->setWindow(this);
}

void UIReviveYB::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Hidden from code once the layout is loaded, whatever visibility the layout gives the button.
    if (m_pReviveYBCloseBtn)
        m_pReviveYBCloseBtn->setVisible(false);
}

void UIReviveYB::setRemainingTime(int seconds) {
    if (m_pReviveYBRemainingTime)
        m_pReviveYBRemainingTime->setString(std::to_string(seconds));
}

UIReviveYBLogic* UIReviveYBLogic::create() {
    return retainedLogic<UIReviveYBLogic>();
}

bool UIReviveYBLogic::init() {
    // Registers the logic for its three events; until a window is set, they have no effect.
    listen(kShowEvent, kHideEvent, kCountEvent);
    return true;
}

void UIReviveYBLogic::onClickButtonCallBack_ReviveYBCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Unlike the confirm button, this raises no event 218: the window goes without a revival being
    // asked for.
    hide();
}

void UIReviveYBLogic::onClickButtonCallBack_ReviveYBConfirmBtn(engine::Ref*, engine::ControlEvent) {
    choose(kRevivePay);
}
