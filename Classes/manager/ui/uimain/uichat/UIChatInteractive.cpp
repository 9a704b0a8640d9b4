/*
 * Binds the popup's close button and eight numbered buttons to its layout and passes their presses
 * to the chat logic. A button's number ties three places together: the layout name, the array
 * element one below it, and the row of that number in the logic's action table.
 */
#include "manager/ui/uimain/uichat/UIChatInteractive.h"

UI_LAYOUT_CREATE(UIChatInteractive)

namespace {
// Counted from 1, as getButton expects: 5 gives m_arrButtons[4], which is UIChatInteractiveBtn05.
constexpr int kGuildButton = 5;
} // namespace

const UILayoutMembers<UIChatInteractive>& UIChatInteractive::layoutMembers() {
    using P = UIChatInteractive;
    // The index is one below the number in the name; a shifted row would make getButton return the
    // wrong control.
    static const UILayoutMembers<P> rows = {
        uiMember<&P::m_pCloseBtn>("UIChatInteractiveCloseBtn"),
        uiElement<&P::m_arrButtons, 0>("UIChatInteractiveBtn01"),
        uiElement<&P::m_arrButtons, 1>("UIChatInteractiveBtn02"),
        uiElement<&P::m_arrButtons, 2>("UIChatInteractiveBtn03"),
        uiElement<&P::m_arrButtons, 3>("UIChatInteractiveBtn04"),
        uiElement<&P::m_arrButtons, 4>("UIChatInteractiveBtn05"),
        uiElement<&P::m_arrButtons, 5>("UIChatInteractiveBtn06"),
        uiElement<&P::m_arrButtons, 6>("UIChatInteractiveBtn07"),
        uiElement<&P::m_arrButtons, 7>("UIChatInteractiveBtn08"),
    };
    return rows;
}

const UILayoutButtons<UIChatInteractive>& UIChatInteractive::layoutButtons() {
    using P = UIChatInteractive;
    static const UILayoutButtons<P> rows = {
        UI_BUTTON(P, UIChatInteractiveCloseBtn), UI_BUTTON(P, UIChatInteractiveBtn01),
        UI_BUTTON(P, UIChatInteractiveBtn02),    UI_BUTTON(P, UIChatInteractiveBtn03),
        UI_BUTTON(P, UIChatInteractiveBtn04),    UI_BUTTON(P, UIChatInteractiveBtn05),
        UI_BUTTON(P, UIChatInteractiveBtn06),    UI_BUTTON(P, UIChatInteractiveBtn07),
        UI_BUTTON(P, UIChatInteractiveBtn08),
    };
    return rows;
}

// Needs the fields already bound. The null test covers a layout without that button.
void UIChatInteractive::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (engine::Control* guild = getButton(kGuildButton))
        guild->setEnabled(false);
}

// The logic must be set through setUIChatLogic before a press arrives, since the popup holds
// neither the target nor the actions.
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveCloseBtn)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn01)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn02)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn03)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn04)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn05)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn06)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn07)
UI_FORWARD_BUTTON(UIChatInteractive, UIChatInteractiveBtn08)
