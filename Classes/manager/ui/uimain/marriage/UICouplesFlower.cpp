/*
 * Binds the flower window's cells, texts, picture and two buttons to the layout, and forwards
 * presses to UIMarriageLogic. The window does no adding up or checking of flowers; it just exposes
 * the controls.
 */
#include "manager/ui/uimain/marriage/UICouplesFlower.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesFlower)

const UILayoutMembers<UICouplesFlower>& UICouplesFlower::layoutMembers() {
    using W = UICouplesFlower;
    // The cell index is one less than the number in the layout name: index 0 is icon 01 and index
    // 4 is icon 05. The index is a template argument, fixed at compile time.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesFlowerCloseBtn>("UICouplesFlowerCloseBtn"),
        uiMember<&W::m_pUICouplesFlowerBtn01>("UICouplesFlowerBtn01"),
        uiElement<&W::m_arrFlowerCells, 0>("UICouplesFlowerItemicon01"),
        uiElement<&W::m_arrFlowerCells, 1>("UICouplesFlowerItemicon02"),
        uiElement<&W::m_arrFlowerCells, 2>("UICouplesFlowerItemicon03"),
        uiElement<&W::m_arrFlowerCells, 3>("UICouplesFlowerItemicon04"),
        uiElement<&W::m_arrFlowerCells, 4>("UICouplesFlowerItemicon05"),
        uiMember<&W::m_pUICouplesFlowerTxt01>("UICouplesFlowerTxt01"),
        uiMember<&W::m_pUICouplesFlowerTxt02>("UICouplesFlowerTxt02"),
        uiMember<&W::m_pUICouplesFlowerPlayerPic01>("UICouplesFlowerPlayerPic01"),
        uiMember<&W::m_pUICouplesFlowerTxt03>("UICouplesFlowerTxt03"),
        uiMember<&W::m_pUICouplesFlowerTxt04>("UICouplesFlowerTxt04"),
        uiMember<&W::m_pUICouplesFlowerTxt05>("UICouplesFlowerTxt05"),
        uiMember<&W::m_pUICouplesFlowerTxt06>("UICouplesFlowerTxt06"),
    };
    return rows;
}

// The five flower cells are missing from this table on purpose of type: it lists just the two
// controls that have a UI_BUTTON_HANDLER in the class.
const UILayoutButtons<UICouplesFlower>& UICouplesFlower::layoutButtons() {
    static const UILayoutButtons<UICouplesFlower> rows = {
        UI_BUTTON(UICouplesFlower, UICouplesFlowerCloseBtn),
        UI_BUTTON(UICouplesFlower, UICouplesFlowerBtn01),
    };
    return rows;
}

UI_FORWARD_BUTTON(UICouplesFlower, UICouplesFlowerCloseBtn)
UI_FORWARD_BUTTON(UICouplesFlower, UICouplesFlowerBtn01)
