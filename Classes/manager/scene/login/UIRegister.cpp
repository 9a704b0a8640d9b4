/*
 * Binds the register layout's nodes and its three buttons to the window, and creates the logic
 * that its clicks are forwarded to. The layout has to fill the members before initLogic runs,
 * because creating the logic already reads the boxes and the password caption.
 */
#include "manager/scene/login/UIRegister.h"

UI_LAYOUT_CREATE(UIRegister)

// The logic's pending pause refers to the logic only; dropping it with the
// window is enough.
UIRegister::~UIRegister() = default;

const UILayoutMembers<UIRegister>& UIRegister::layoutMembers() {
    // The keys often differ from the member names: m_pBtn1 receives the node UIRegisterBtn1, and
    // m_pAccountBox receives LoginAccountInputbox1.
    static const UILayoutMembers<UIRegister> rows = {
        uiMember<&UIRegister::m_pLogo02>("UILoginLogo02"),
        uiMember<&UIRegister::m_pClientVersionLabelName>("LoginClientVersionLabelName"),
        uiMember<&UIRegister::m_pClientVersionLabel>("LoginClientVersionLabel"),
        uiMember<&UIRegister::m_pResourceVersionLabelName>("LoginResourceVersionLabelName"),
        uiMember<&UIRegister::m_pResourceVersionLabel>("LoginResourceVersionLabel"),
        uiMember<&UIRegister::m_pBtn1>("UIRegisterBtn1"),
        uiMember<&UIRegister::m_pBtn2>("UIRegisterBtn2"),
        uiMember<&UIRegister::m_pAccountBox>("LoginAccountInputbox1"),
        uiMember<&UIRegister::m_pPasswordBox>("LoginAccountInputbox2"),
        uiMember<&UIRegister::m_pBtn3>("UIRegisterBtn3"),
        uiMember<&UIRegister::m_pLocalLayer>("LoginLocalLayer"),
        uiMember<&UIRegister::m_pAccountCaption>("zhanghao"),
        uiMember<&UIRegister::m_pPasswordCaption>("mima"),
        uiMember<&UIRegister::m_pTop>("top"),
        uiMember<&UIRegister::m_pFloor>("floor"),
    };
    return rows;
}

const UILayoutButtons<UIRegister>& UIRegister::layoutButtons() {
    static const UILayoutButtons<UIRegister> rows = {
        UI_BUTTON(UIRegister, UIRegisterBtn1),
        UI_BUTTON(UIRegister, UIRegisterBtn2),
        UI_BUTTON(UIRegister, UIRegisterBtn3),
    };
    return rows;
}

void UIRegister::initLogic() {
    // A second call keeps the existing logic, so its events are not registered twice and its click
    // pause is not lost.
    if (m_pLogic)
        return;
    // The new logic is auto-released, so the window has to hold it at once to keep it.
    holdLogic(UIRegisterLogic::createRegisterLogic(this));
}

UI_FORWARD_BUTTON(UIRegister, UIRegisterBtn1)
UI_FORWARD_BUTTON(UIRegister, UIRegisterBtn2)
UI_FORWARD_BUTTON(UIRegister, UIRegisterBtn3)
