/*
 * Connects the codex detail layer to its layout: one table pairs layout names with members,
 * another names the pressable buttons, and the forwarding lines at the end pass both presses to
 * UIDemonPotLogic. The layer decides nothing itself; the logic fills the widgets found here
 * through the header's getters.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotLayer2.h"

#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"

UI_LAYOUT_CREATE(UIDemonPotLayer2)

const UILayoutMembers<UIDemonPotLayer2>& UIDemonPotLayer2::layoutMembers() {
    // The table is built on the first call and the same object is returned afterwards. Layout
    // names count from 1 while array indices count from 0, and the RightNum names serve two
    // arrays: RightNum1 to RightNum3 are the required amounts, RightNum4 to RightNum6 the amounts
    // handed in. So DemonPotLayer2RightNum5 lands in m_pHandedIn[1]. Names must match the layout
    // letter for letter, Avartar included.
    static const UILayoutMembers<UIDemonPotLayer2> rows = {
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2Name>("DemonPotLayer2Name"),
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2Des>("DemonPotLayer2Des"),
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2Level>("DemonPotLayer2Level"),
        uiElement<&UIDemonPotLayer2::m_pBagCount, 0>("DemonPotLayer2LeftNum1"),
        uiElement<&UIDemonPotLayer2::m_pBagCount, 1>("DemonPotLayer2LeftNum2"),
        uiElement<&UIDemonPotLayer2::m_pBagCount, 2>("DemonPotLayer2LeftNum3"),
        uiElement<&UIDemonPotLayer2::m_pItemName, 0>("DemonPotLayer2Item1"),
        uiElement<&UIDemonPotLayer2::m_pItemName, 1>("DemonPotLayer2Item2"),
        uiElement<&UIDemonPotLayer2::m_pItemName, 2>("DemonPotLayer2Item3"),
        uiElement<&UIDemonPotLayer2::m_pRequired, 0>("DemonPotLayer2RightNum1"),
        uiElement<&UIDemonPotLayer2::m_pRequired, 1>("DemonPotLayer2RightNum2"),
        uiElement<&UIDemonPotLayer2::m_pRequired, 2>("DemonPotLayer2RightNum3"),
        uiElement<&UIDemonPotLayer2::m_pHandedIn, 0>("DemonPotLayer2RightNum4"),
        uiElement<&UIDemonPotLayer2::m_pHandedIn, 1>("DemonPotLayer2RightNum5"),
        uiElement<&UIDemonPotLayer2::m_pHandedIn, 2>("DemonPotLayer2RightNum6"),
        uiElement<&UIDemonPotLayer2::m_pAttrCaption, 0>("DemonPotLayer2Attr1"),
        uiElement<&UIDemonPotLayer2::m_pAttrCaption, 1>("DemonPotLayer2Attr2"),
        uiElement<&UIDemonPotLayer2::m_pAttrCaption, 2>("DemonPotLayer2Attr3"),
        uiElement<&UIDemonPotLayer2::m_pAttrCaption, 3>("DemonPotLayer2Attr4"),
        uiElement<&UIDemonPotLayer2::m_pAttrCaption, 4>("DemonPotLayer2Attr5"),
        uiElement<&UIDemonPotLayer2::m_pAttrValue, 0>("DemonPotLayer2BottomNum1"),
        uiElement<&UIDemonPotLayer2::m_pAttrValue, 1>("DemonPotLayer2BottomNum2"),
        uiElement<&UIDemonPotLayer2::m_pAttrValue, 2>("DemonPotLayer2BottomNum3"),
        uiElement<&UIDemonPotLayer2::m_pAttrValue, 3>("DemonPotLayer2BottomNum4"),
        uiElement<&UIDemonPotLayer2::m_pAttrValue, 4>("DemonPotLayer2BottomNum5"),
        uiElement<&UIDemonPotLayer2::m_pItemIcon, 0>("DemonPotLayer2Icon1"),
        uiElement<&UIDemonPotLayer2::m_pItemIcon, 1>("DemonPotLayer2Icon2"),
        uiElement<&UIDemonPotLayer2::m_pItemIcon, 2>("DemonPotLayer2Icon3"),
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2Avartar>("DemonPotLayer2Avartar"),
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2SubmitBtn>("DemonPotLayer2SubmitBtn"),
        uiMember<&UIDemonPotLayer2::m_pDemonPotLayer2RefineBtn>("DemonPotLayer2RefineBtn"),
    };
    return rows;
}

const UILayoutButtons<UIDemonPotLayer2>& UIDemonPotLayer2::layoutButtons() {
    // A button needs a row here as well as in layoutMembers: that one gives the pointer, this one
    // names the press handler.
    static const UILayoutButtons<UIDemonPotLayer2> rows = {
        UI_BUTTON(UIDemonPotLayer2, DemonPotLayer2SubmitBtn),
        UI_BUTTON(UIDemonPotLayer2, DemonPotLayer2RefineBtn),
    };
    return rows;
}

// These handlers need the complete UIDemonPotLogic, which the header only declares.
UI_FORWARD_BUTTON(UIDemonPotLayer2, DemonPotLayer2SubmitBtn)
UI_FORWARD_BUTTON(UIDemonPotLayer2, DemonPotLayer2RefineBtn)
