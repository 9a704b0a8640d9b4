/*
 * Binds the result window's two buttons and its three icon and name pairs to names in the layout,
 * and hands both button presses on to the UIPlayerAttributeLogic set on the window. No goods are
 * filled in here; the filling code reaches the pictures through getIcon and getName.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIDemonPotResult)

const UILayoutMembers<UIDemonPotResult>& UIDemonPotResult::layoutMembers() {
    // Layout names count from 1 but array elements from 0, so DemonPotResultIcon3 lands in
    // m_pIcon[2], which getIcon(2) returns.
    static const UILayoutMembers<UIDemonPotResult> rows = {
        uiMember<&UIDemonPotResult::m_pDemonPotResultCloseBtn>("DemonPotResultCloseBtn"),
        uiMember<&UIDemonPotResult::m_pDemonPotResultSureBtn>("DemonPotResultSureBtn"),
        uiElement<&UIDemonPotResult::m_pIcon, 0>("DemonPotResultIcon1"),
        uiElement<&UIDemonPotResult::m_pIcon, 1>("DemonPotResultIcon2"),
        uiElement<&UIDemonPotResult::m_pIcon, 2>("DemonPotResultIcon3"),
        uiElement<&UIDemonPotResult::m_pName, 0>("DemonPotResultName1"),
        uiElement<&UIDemonPotResult::m_pName, 1>("DemonPotResultName2"),
        uiElement<&UIDemonPotResult::m_pName, 2>("DemonPotResultName3"),
    };
    return rows;
}

const UILayoutButtons<UIDemonPotResult>& UIDemonPotResult::layoutButtons() {
    static const UILayoutButtons<UIDemonPotResult> rows = {
        UI_BUTTON(UIDemonPotResult, DemonPotResultCloseBtn),
        UI_BUTTON(UIDemonPotResult, DemonPotResultSureBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIDemonPotResult, DemonPotResultCloseBtn)
UI_FORWARD_BUTTON(UIDemonPotResult, DemonPotResultSureBtn)
