/*
 * Binds the calendar window's layout nodes and buttons to its members and forwards the four button
 * presses to the logic it holds. The HUD's set-up comes in through bindHosted, which has initLogic
 * make that logic.
 */
#include "manager/ui/uimain/Activity/UISign.h"

#include "manager/ui/uimain/Activity/UISignLogic.h"

UI_LAYOUT_CREATE(UISign)

const UILayoutMembers<UISign>& UISign::layoutMembers() {
    static const UILayoutMembers<UISign> rows = {
        uiMember<&UISign::m_pUISignCloseBtn>("UISignCloseBtn"),
        uiMember<&UISign::m_pUISignTitle>("UISignTitle"),
        uiMember<&UISign::m_pUISignDay>("UISignDay"),
        uiMember<&UISign::m_pUISignScrollView>("UISignScrollView"),
        uiMember<&UISign::m_pUISignDescBtn>("UISignDescBtn"),
        uiMember<&UISign::m_pUISignBtn2>("UISignBtn2"),
        uiMember<&UISign::m_pUISignBtn>("UISignBtn"),
        uiMember<&UISign::m_pUISignScrollView2>("UISignScrollView2"),
    };
    return rows;
}

const UILayoutButtons<UISign>& UISign::layoutButtons() {
    static const UILayoutButtons<UISign> rows = {
        UI_BUTTON(UISign, UISignCloseBtn),
        UI_BUTTON(UISign, UISignDescBtn),
        UI_BUTTON(UISign, UISignBtn2),
        UI_BUTTON(UISign, UISignBtn),
    };
    return rows;
}

void UISign::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // A window of another type makes the cast null and is left alone.
    if (auto* sign = dynamic_cast<UISign*>(&window))
        sign->initLogic();
}

void UISign::initLogic() {
    // A second call keeps the first logic: a new one would start with an empty cell pool while the
    // old cells still stood in the grid.
    if (!m_pLogic)
        holdLogic(UISignLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UISign, UISignCloseBtn)
UI_FORWARD_BUTTON(UISign, UISignDescBtn)
UI_FORWARD_BUTTON(UISign, UISignBtn2)
UI_FORWARD_BUTTON(UISign, UISignBtn)
