/*
 * Ties the two divination layouts to their classes. For each window one table pairs layout names
 * with member pointers and another lists the buttons, and the forwarding lines pass presses on to
 * the controller kept in m_pLogic. That controller has to be set on each window before a press can
 * reach it.
 */
#include "manager/ui/uimain/Activity/UIActivityFortunetelling.h"

#include "manager/ui/uimain/Activity/UIDivineLogic.h"

UI_LAYOUT_CREATE(UIActivityFortunetelling)
UI_LAYOUT_CREATE(UIActivityFortunetelling01)

const UILayoutMembers<UIActivityFortunetelling>& UIActivityFortunetelling::layoutMembers() {
    using W = UIActivityFortunetelling;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The compiler checks the member pointers but not the quoted names, which must match
    // the layout exactly. Array slots count from 0 and layout names from 01, so slot 0 takes
    // UIAFQiantongimg01 and slot 6 takes UIAFQiantongimg07.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityFortunetellingCloseBtn>("UIActivityFortunetellingCloseBtn"),
        uiMember<&W::m_pUIActivityFortunetellingBtn02>("UIActivityFortunetellingBtn02"),
        uiMember<&W::m_pUIAFtellingEffect>("UIAFtellingEffect"),
        uiMember<&W::m_pUIAFtellingNumber02>("UIAFtellingNumber02"),
        uiElement<&W::m_arrTube, 0>("UIAFQiantongimg01"),
        uiElement<&W::m_arrTube, 1>("UIAFQiantongimg02"),
        uiElement<&W::m_arrTube, 2>("UIAFQiantongimg03"),
        uiElement<&W::m_arrTube, 3>("UIAFQiantongimg04"),
        uiElement<&W::m_arrTube, 4>("UIAFQiantongimg05"),
        uiElement<&W::m_arrTube, 5>("UIAFQiantongimg06"),
        uiElement<&W::m_arrTube, 6>("UIAFQiantongimg07"),
    };
    return rows;
}

const UILayoutButtons<UIActivityFortunetelling>& UIActivityFortunetelling::layoutButtons() {
    // A button has to appear in three places: this table, the handler declarations in the header
    // and the forwarding lines below.
    static const UILayoutButtons<UIActivityFortunetelling> rows = {
        UI_BUTTON(UIActivityFortunetelling, UIActivityFortunetellingCloseBtn),
        UI_BUTTON(UIActivityFortunetelling, UIActivityFortunetellingBtn02)};
    return rows;
}

// A null argument is ignored, so an earlier controller stays in place: this call can replace the
// controller but never clear it.
void UIActivityFortunetelling::setUIDivineLogic(UIDivineLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

UI_FORWARD_BUTTON(UIActivityFortunetelling, UIActivityFortunetellingCloseBtn)
UI_FORWARD_BUTTON(UIActivityFortunetelling, UIActivityFortunetellingBtn02)

const UILayoutMembers<UIActivityFortunetelling01>& UIActivityFortunetelling01::layoutMembers() {
    using W = UIActivityFortunetelling01;
    // Layout items 01 to 06 fill lot slots 0 to 5. Items 07 and 08 carry on the same numbering but
    // are the two reward cells, bound to members of their own and not to the array.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityFortunetelling01CloseBtn>("UIActivityFortunetelling01CloseBtn"),
        uiMember<&W::m_pUIActivityFortunetelling01Btn01>("UIActivityFortunetelling01Btn01"),
        uiMember<&W::m_pUIActivityFortunetelling01Btn02>("UIActivityFortunetelling01Btn02"),
        uiMember<&W::m_pUIActivityFortunetelling01Btn03>("UIActivityFortunetelling01Btn03"),
        uiMember<&W::m_pUIAFtelling01ItemName01>("UIAFtelling01ItemName01"),
        uiMember<&W::m_pUIAFtelling01Number02>("UIAFtelling01Number02"),
        uiMember<&W::m_pUIAFtelling01UseItem01>("UIAFtelling01UseItem01"),
        uiElement<&W::m_arrLots, 0>("UIAFtelling01Item01"),
        uiElement<&W::m_arrLots, 1>("UIAFtelling01Item02"),
        uiElement<&W::m_arrLots, 2>("UIAFtelling01Item03"),
        uiElement<&W::m_arrLots, 3>("UIAFtelling01Item04"),
        uiElement<&W::m_arrLots, 4>("UIAFtelling01Item05"),
        uiElement<&W::m_arrLots, 5>("UIAFtelling01Item06"),
        uiMember<&W::m_pUIAFtelling01UersPic01>("UIAFtelling01UersPic01"),
        uiMember<&W::m_pUIAFtelling01Number03>("UIAFtelling01Number03"),
        uiMember<&W::m_pFortunetellingResult>("FortunetellingResult"),
        uiMember<&W::m_pUIAFtelling01Item07>("UIAFtelling01Item07"),
        uiMember<&W::m_pUIAFtelling01Item08>("UIAFtelling01Item08"),
    };
    return rows;
}

const UILayoutButtons<UIActivityFortunetelling01>& UIActivityFortunetelling01::layoutButtons() {
    // All four buttons are listed, in the same order as the forwarding lines at the end, which
    // makes a missing one easy to spot.
    static const UILayoutButtons<UIActivityFortunetelling01> rows = {
        UI_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01CloseBtn),
        UI_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn01),
        UI_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn02),
        UI_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn03)};
    return rows;
}

// Null is ignored here as well. Each window class has its own m_pLogic, so setting the controller
// on the tube window does nothing for this one.
void UIActivityFortunetelling01::setUIDivineLogic(UIDivineLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

UI_FORWARD_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01CloseBtn)
UI_FORWARD_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn01)
UI_FORWARD_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn02)
UI_FORWARD_BUTTON(UIActivityFortunetelling01, UIActivityFortunetelling01Btn03)
