/*
 * Binds a grade cell's level text, three items, mark and claim button, and forwards the claim
 * press to the controller, which places and fills the cell.
 */
#include "manager/ui/uimain/Activity/UIActivityCorvaneItem01.h"

#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"

UI_LAYOUT_CREATE(UIActivityCorvaneItem01)

const UILayoutMembers<UIActivityCorvaneItem01>& UIActivityCorvaneItem01::layoutMembers() {
    using W = UIActivityCorvaneItem01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIAQItem01Num01>("UIAQItem01Num01"),
        uiElement<&W::m_arrItems, 0>("UIAQItem01"),
        uiElement<&W::m_arrItems, 1>("UIAQItem02"),
        uiElement<&W::m_arrItems, 2>("UIAQItem03"),
        uiMember<&W::m_pUIAQItemUseovericon>("UIAQItemUseovericon"),
        uiMember<&W::m_pUIAQItemUseBtn01>("UIAQItemUseBtn01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCorvaneItem01>& UIActivityCorvaneItem01::layoutButtons() {
    // The cells share this handler name, so the controller tells them apart by the tag it put on
    // the button.
    static const UILayoutButtons<UIActivityCorvaneItem01> rows = {
        UI_BUTTON(UIActivityCorvaneItem01, UIAQItemUseBtn01)};
    return rows;
}

UI_FORWARD_BUTTON(UIActivityCorvaneItem01, UIAQItemUseBtn01)
