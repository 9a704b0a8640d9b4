/*
 * Shows the team-duel revival window and turns its buttons into revival requests. Event 146
 * toggles the window through ReviveLogic, and shown then fills in the killer's name; 148 refreshes
 * the seconds while the window is visible. A button ends in choose, which raises event 218 with
 * the kind and then hides the window. Window and logic point at each other, so
 * setUIReviveDDDXLogic must run before the events can reach the window.
 */
#include "manager/ui/uimain/Revive/UIReviveDDDX.h"

#include "engine/base/Value.h"
#include "manager/ui/uimain/Revive/UIReviveDDDXLogic.h"

UI_LAYOUT_CREATE(UIReviveDDDX)

namespace {
constexpr int kShowEvent = 146;
constexpr int kHideEvent = 147;
constexpr int kCountEvent = 148;
} // namespace

// The logic's pointer to the window is raw, so it is cleared here, or a later event would use a
// destroyed window. forgetWindow compares first: a logic already given another window keeps that
// one.
UIReviveDDDX::~UIReviveDDDX() {
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UIReviveDDDX>& UIReviveDDDX::layoutMembers() {
    static const UILayoutMembers<UIReviveDDDX> rows = {
        uiMember<&UIReviveDDDX::m_pReviveDDDXCloseBtn>("ReviveDDDXCloseBtn"),
        uiMember<&UIReviveDDDX::m_pReviveDDDXConfirmBtn>("ReviveDDDXConfirmBtn"),
        uiMember<&UIReviveDDDX::m_pReviveDDDXConfirmBtn2>("ReviveDDDXConfirmBtn2"),
        uiMember<&UIReviveDDDX::m_pReviveDDDXKillerName>("ReviveDDDXKillerName"),
        uiMember<&UIReviveDDDX::m_pReviveDDDXRemainingTime>("ReviveDDDXRemainingTime"),
    };
    return rows;
}

const UILayoutButtons<UIReviveDDDX>& UIReviveDDDX::layoutButtons() {
    static const UILayoutButtons<UIReviveDDDX> rows = {UI_BUTTON(UIReviveDDDX, ReviveDDDXCloseBtn),
                                                       UI_BUTTON(UIReviveDDDX, ReviveDDDXConfirmBtn),
                                                       UI_BUTTON(UIReviveDDDX, ReviveDDDXConfirmBtn2)};
    return rows;
}

UI_FORWARD_BUTTON(UIReviveDDDX, ReviveDDDXCloseBtn)
UI_FORWARD_BUTTON(UIReviveDDDX, ReviveDDDXConfirmBtn)
UI_FORWARD_BUTTON(UIReviveDDDX, ReviveDDDXConfirmBtn2)

engine::Ref* UIReviveDDDX::createLogic() {
    return UIReviveDDDXLogic::create();
}

void UIReviveDDDX::setUILogic(UIBaseLogic* logic) {
    // A logic of another type casts to null, which the setter ignores, so the earlier link stays.
    setUIReviveDDDXLogic(dynamic_cast<UIReviveDDDXLogic*>(logic));
}

void UIReviveDDDX::setUIReviveDDDXLogic(UIReviveDDDXLogic* logic) {
    if (!logic)
        return;
    m_pLogic = logic;
    logic->setWindow(this);
}

void UIReviveDDDX::setRemainingTime(int seconds) {
    // Plain seconds without padding or minutes: 75 shows as "75".
    if (m_pReviveDDDXRemainingTime)
        m_pReviveDDDXRemainingTime->setString(std::to_string(seconds));
}

void UIReviveDDDX::setKillerName(const std::string& name) {
    if (m_pReviveDDDXKillerName)
        m_pReviveDDDXKillerName->setString(name);
}

UIReviveDDDXLogic* UIReviveDDDXLogic::create() {
    return retainedLogic<UIReviveDDDXLogic>();
}

bool UIReviveDDDXLogic::init() {
    // The order matters: listen takes show, hide and count-down by position.
    listen(kShowEvent, kHideEvent, kCountEvent);
    return true;
}

// The killer's text comes as the payload's text object; the HUD hands it
// over auto-released, so it lives through the raise and goes with the frame.
void UIReviveDDDXLogic::shown(Events::EventInfo& info) {
    // Not null here: onEvent checks the window before it calls shown. As the show event is a
    // toggle, a second 146 closes an open window, and the name is then left alone.
    UIReviveDDDX* window = getWindow();
    if (!window->isVisible() || !info.executeParam)
        return;
    if (auto* text = static_cast<engine::Ref*>(info.executeParam->pParam[0]))
        if (auto* killer = dynamic_cast<engine::String*>(text))
            window->setKillerName(killer->getString());
}

void UIReviveDDDXLogic::onClickButtonCallBack_ReviveDDDXCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Raises 218 with kind 1, then hides. hide also drops the window pointer, so later events do
    // nothing until a window is set again.
    choose(kReviveGoHome);
}

void UIReviveDDDXLogic::onClickButtonCallBack_ReviveDDDXConfirmBtn(engine::Ref*, engine::ControlEvent) {
    choose(kReviveGoHome);
}

void UIReviveDDDXLogic::onClickButtonCallBack_ReviveDDDXConfirmBtn2(engine::Ref*, engine::ControlEvent) {
    choose(kRevivePay);
}
