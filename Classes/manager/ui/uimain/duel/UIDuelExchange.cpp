/*
 * Binds the honour exchange window, one bar of its list and the scroll layer to their layouts,
 * with the same pair of static tables as the other arena windows. Button presses on the window and
 * on a bar go straight to the arena controller, while the scroll layer has no buttons. Beyond the
 * tables, the code here only finds the node that holds a bar's buttons.
 */
#include "manager/ui/uimain/duel/UIDuelExchange.h"

#include "manager/ui/uimain/duel/UIDuelLogic.h"

UI_LAYOUT_CREATE(UIDuelExchange)
UI_LAYOUT_CREATE(UIDuelBar)
UI_LAYOUT_CREATE(UIScrollDuelExchange)

const UILayoutMembers<UIDuelExchange>& UIDuelExchange::layoutMembers() {
    // The strings must match the layout letter for letter, including spellings such as
    // "UIDueExchageTxt01". The 01 and 02 labels are separate nodes with a field each, so filling
    // one does not change the other.
    static const UILayoutMembers<UIDuelExchange> rows = {
        uiMember<&UIDuelExchange::m_pUIDuelExchangett02>("UIDuelExchangett02"),
        uiMember<&UIDuelExchange::m_pDuelExchangeCloseBtn>("DuelExchangeCloseBtn"),
        uiMember<&UIDuelExchange::m_pUIDueExchageTxt01>("UIDueExchageTxt01"),
        uiMember<&UIDuelExchange::m_pDuelExchangeHonourNum01>("DuelExchangeHonourNum01"),
        uiMember<&UIDuelExchange::m_pUIDueExchageMSTxt01>("UIDueExchageMSTxt01"),
        uiMember<&UIDuelExchange::m_pScrollDuelExchange>("ScrollDuelExchange"),
        uiMember<&UIDuelExchange::m_pDuelExchangeClass1>("DuelExchangeClass1"),
        uiMember<&UIDuelExchange::m_pDuelExchangeClass2>("DuelExchangeClass2"),
        uiMember<&UIDuelExchange::m_pUIDueExchageTxt02>("UIDueExchageTxt02"),
        uiMember<&UIDuelExchange::m_pDuelExchangeHonourNum02>("DuelExchangeHonourNum02"),
        uiMember<&UIDuelExchange::m_pUIDueExchageMSTxt02>("UIDueExchageMSTxt02"),
        uiMember<&UIDuelExchange::m_pDuelExchangeClass3>("DuelExchangeClass3"),
    };
    return rows;
}

// The close button and the three tabs take presses. A row made with UI_BUTTON needs just the
// button's name, while UI_BUTTON_SELECTOR takes the layout's selector text as well. The handler's
// own name is DuelExchangeClass1 in either case, which is why the forwarding line below needs no
// special form.
const UILayoutButtons<UIDuelExchange>& UIDuelExchange::layoutButtons() {
    // The first tab's selector has a blank after "onClick" in the layout.
    static const UILayoutButtons<UIDuelExchange> rows = {
        UI_BUTTON(UIDuelExchange, DuelExchangeCloseBtn),
        UI_BUTTON_SELECTOR(UIDuelExchange, DuelExchangeClass1, "onClick DuelExchangeClass1:"),
        UI_BUTTON(UIDuelExchange, DuelExchangeClass2), UI_BUTTON(UIDuelExchange, DuelExchangeClass3)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelExchange, DuelExchangeCloseBtn)
UI_FORWARD_BUTTON(UIDuelExchange, DuelExchangeClass1)
UI_FORWARD_BUTTON(UIDuelExchange, DuelExchangeClass2)
UI_FORWARD_BUTTON(UIDuelExchange, DuelExchangeClass3)

const UILayoutMembers<UIDuelBar>& UIDuelBar::layoutMembers() {
    // The icon consists of two nodes: "DuelBarIcon", which is also listed as a button, and
    // "DuelBarIconSprite", which is bound but takes no press.
    static const UILayoutMembers<UIDuelBar> rows = {
        uiMember<&UIDuelBar::m_pDuelBarIcon>("DuelBarIcon"),
        uiMember<&UIDuelBar::m_pDuelBarIconSprite>("DuelBarIconSprite"),
        uiMember<&UIDuelBar::m_pDuelBarName>("DuelBarName"),
        uiMember<&UIDuelBar::m_pDuelBarDes>("DuelBarDes"),
        uiMember<&UIDuelBar::m_pDuelBarSkill>("DuelBarSkill"),
        uiMember<&UIDuelBar::m_pDuelBarExpense>("DuelBarExpense"),
        uiMember<&UIDuelBar::m_pDuelBarBtn>("DuelBarBtn"),
        uiMember<&UIDuelBar::m_pUIDuelBarTxt001>("UIDuelBarTxt001"),
        uiMember<&UIDuelBar::m_pDuelBarjineng>("DuelBarjineng"),
        uiMember<&UIDuelBar::m_pUIDuelBarTxt002>("UIDuelBarTxt002"),
        uiMember<&UIDuelBar::m_pDuelBarExpense01>("DuelBarExpense01"),
    };
    return rows;
}

const UILayoutButtons<UIDuelBar>& UIDuelBar::layoutButtons() {
    // A bar has two separate press targets, the icon and the bar's button, each with its own
    // handler in the controller.
    static const UILayoutButtons<UIDuelBar> rows = {UI_BUTTON(UIDuelBar, DuelBarIcon),
                                                    UI_BUTTON(UIDuelBar, DuelBarBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelBar, DuelBarIcon)
UI_FORWARD_BUTTON(UIDuelBar, DuelBarBtn)

engine::Node* UIDuelBar::getButtonsParent() const {
    // Prefers the bar's button and falls back to the icon, so a layout holding just the icon still
    // yields a parent. Casting both arms to Node* gives the conditional one common type, whatever
    // classes the two fields have.
    engine::Node* button = m_pDuelBarBtn ? static_cast<engine::Node*>(m_pDuelBarBtn.get())
                                         : static_cast<engine::Node*>(m_pDuelBarIcon.get());
    // Null when neither node was bound, so callers must check the result before using it.
    return button ? button->getParent() : nullptr;
}

const UILayoutMembers<UIScrollDuelExchange>& UIScrollDuelExchange::layoutMembers() {
    // The inner scroll view is the one node this layer needs from its layout.
    static const UILayoutMembers<UIScrollDuelExchange> rows = {
        uiMember<&UIScrollDuelExchange::m_pScrollDuelBar>("ScrollDuelBar")};
    return rows;
}

const UILayoutButtons<UIScrollDuelExchange>& UIScrollDuelExchange::layoutButtons() {
    // Deliberately empty: a window without buttons still supplies the table, as the drop notice
    // does.
    static const UILayoutButtons<UIScrollDuelExchange> rows = {};
    return rows;
}
