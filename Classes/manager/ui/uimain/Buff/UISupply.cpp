/*
 * Connects the supply window's layout to its members and passes its presses to the logic. The
 * window shows two supplies side by side in the data: item, name, count, amount, use button and
 * buy button are arrays in which the same index belongs to the same supply. The layout numbers its
 * nodes differently, so the member table is where the two schemes meet, and a wrong index there
 * would mix up the supplies.
 */
#include "manager/ui/uimain/Buff/UISupply.h"

#include "manager/ui/uimain/Buff/UISupplyLogic.h"

UI_LAYOUT_CREATE(UISupply)

const UILayoutMembers<UISupply>& UISupply::layoutMembers() {
    // Texts 01 and 02 are count and amount of supply 0, 03 and 04 those of supply 1; buttons 01
    // and 02 are the use buttons, 03 and 04 the buy buttons.
    static const UILayoutMembers<UISupply> rows = {
        uiElement<&UISupply::m_arrTab, 0>("UISupplyBtn01"),
        uiElement<&UISupply::m_arrTab, 1>("UISupplyBtn02"),
        uiMember<&UISupply::m_pUISupplyCloseBtn>("UISupplyCloseBtn"),
        uiElement<&UISupply::m_arrItem, 0>("UISupplyLayer01Item01"),
        uiElement<&UISupply::m_arrItem, 1>("UISupplyLayer01Item02"),
        uiElement<&UISupply::m_arrName, 0>("UISupplyLayer01TxtID01"),
        uiElement<&UISupply::m_arrName, 1>("UISupplyLayer01TxtID02"),
        uiElement<&UISupply::m_arrCount, 0>("UISupplyLayer01Txt01"),
        uiElement<&UISupply::m_arrAmount, 0>("UISupplyLayer01Txt02"),
        uiElement<&UISupply::m_arrCount, 1>("UISupplyLayer01Txt03"),
        uiElement<&UISupply::m_arrAmount, 1>("UISupplyLayer01Txt04"),
        uiMember<&UISupply::m_pUISupplyLayer01Txt05>("UISupplyLayer01Txt05"),
        uiElement<&UISupply::m_arrUse, 0>("UISupplyLayer01Btn01"),
        uiElement<&UISupply::m_arrUse, 1>("UISupplyLayer01Btn02"),
        uiElement<&UISupply::m_arrBuy, 0>("UISupplyLayer01Btn03"),
        uiElement<&UISupply::m_arrBuy, 1>("UISupplyLayer01Btn04"),
        uiElement<&UISupply::m_arrHpCaption, 0>("UISupplyTxt001"),
        uiElement<&UISupply::m_arrHpCaption, 1>("UISupplyTxt002"),
        uiElement<&UISupply::m_arrMpCaption, 0>("UISupplyTxt001change"),
        uiElement<&UISupply::m_arrMpCaption, 1>("UISupplyTxt002change"),
        uiMember<&UISupply::m_pUISupplyLayer01>("UISupplyLayer01"),
    };
    return rows;
}

const UILayoutButtons<UISupply>& UISupply::layoutButtons() {
    // Lists both tabs, the close button and the four supply buttons; each entry has its forwarding
    // handler below.
    static const UILayoutButtons<UISupply> rows = {
        UI_BUTTON(UISupply, UISupplyBtn01),        UI_BUTTON(UISupply, UISupplyBtn02),
        UI_BUTTON(UISupply, UISupplyCloseBtn),     UI_BUTTON(UISupply, UISupplyLayer01Btn01),
        UI_BUTTON(UISupply, UISupplyLayer01Btn02), UI_BUTTON(UISupply, UISupplyLayer01Btn03),
        UI_BUTTON(UISupply, UISupplyLayer01Btn04),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISupply, UISupplyBtn01)
UI_FORWARD_BUTTON(UISupply, UISupplyBtn02)
UI_FORWARD_BUTTON(UISupply, UISupplyCloseBtn)
UI_FORWARD_BUTTON(UISupply, UISupplyLayer01Btn01)
UI_FORWARD_BUTTON(UISupply, UISupplyLayer01Btn02)
UI_FORWARD_BUTTON(UISupply, UISupplyLayer01Btn03)
UI_FORWARD_BUTTON(UISupply, UISupplyLayer01Btn04)
