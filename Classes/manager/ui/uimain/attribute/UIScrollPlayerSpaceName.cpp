/*
 * Pairs the five nodes of one title cell with their layout names and passes the cell's single
 * button press to the character window's logic.
 */
#include "manager/ui/uimain/attribute/UIScrollPlayerSpaceName.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIScrollPlayerSpaceName)

const UILayoutMembers<UIScrollPlayerSpaceName>& UIScrollPlayerSpaceName::layoutMembers() {
    using W = UIScrollPlayerSpaceName;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIPlayerSNNode01Btn>("UIPlayerSNNode01Btn"),
        uiMember<&W::m_pUISPSNTxt01>("UISPSNTxt01"),
        uiMember<&W::m_pUIScrollPlayerSpaceNameIcon01>("UIScrollPlayerSpaceNameIcon01"),
        uiMember<&W::m_pUIPlayerSNNode01Lock>("UIPlayerSNNode01Lock"),
        uiMember<&W::m_pUIPlayerSNNode01>("UIPlayerSNNode01"),
    };
    return rows;
}

const UILayoutButtons<UIScrollPlayerSpaceName>& UIScrollPlayerSpaceName::layoutButtons() {
    // The button appears in both tables: the member row gives access to the node, and this row
    // connects its press to the handler.
    static const UILayoutButtons<UIScrollPlayerSpaceName> rows = {
        UI_BUTTON(UIScrollPlayerSpaceName, UIPlayerSNNode01Btn)};
    return rows;
}

UI_FORWARD_BUTTON(UIScrollPlayerSpaceName, UIPlayerSNNode01Btn)
