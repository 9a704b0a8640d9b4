/*
 * Binds the one label of the description text to its layout node, so that the controller can reach
 * it through getLabel.
 */
#include "manager/ui/uimain/instance/UIInstanceNewScrollText.h"

UI_LAYOUT_CREATE(UIInstanceNewScrollText)

const UILayoutMembers<UIInstanceNewScrollText>& UIInstanceNewScrollText::layoutMembers() {
    static const UILayoutMembers<UIInstanceNewScrollText> rows = {
        uiMember<&UIInstanceNewScrollText::m_pUIInstanceNewScrollTextLabel>("UIInstanceNewScrollTextLabel"),
    };
    return rows;
}

const UILayoutButtons<UIInstanceNewScrollText>& UIInstanceNewScrollText::layoutButtons() {
    // Left empty because the text takes no presses.
    static const UILayoutButtons<UIInstanceNewScrollText> rows;
    return rows;
}
