/*
 * Ties the partner chooser's layout to its fields and turns its presses into calls on the
 * meditation logic. One table matches layout names to members, another matches them to press
 * handlers. The six row buttons are answered here with their zero-based row number, while view,
 * invite, close and the two arrows go on to the logic's handlers of the same name. The window
 * keeps no page or selection itself: UISitLogic fills the rows and remembers both. Row presses do
 * nothing until that logic is set, and again after it has cleared itself from the window.
 */
#include "manager/ui/uimain/sit/UIRealmSearchPlayer.h"

#include "manager/ui/uimain/sit/UISitLogic.h"

UI_LAYOUT_CREATE(UIRealmSearchPlayer)

UIRealmSearchPlayer::~UIRealmSearchPlayer() = default;

// Pairs each layout name with the field that receives its widget. Names count from 01 and array
// elements from 0, so UIRSPNode03 and its Hold, Icon, ID and LvTxt companions all go to element 2.
// The five entries of a row must share one index, because the logic reads a row's button, name,
// icon and level by the same number.
const UILayoutMembers<UIRealmSearchPlayer>& UIRealmSearchPlayer::layoutMembers() {
    static const UILayoutMembers<UIRealmSearchPlayer> rows = {
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 0>("UIRSPNode01"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 0>("UIRSPNode01Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 0>("UIRSPIcon01"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 0>("UIRSPID01"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 0>("UIRSPLvTxt01"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 1>("UIRSPNode02"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 1>("UIRSPNode02Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 1>("UIRSPIcon02"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 1>("UIRSPID02"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 1>("UIRSPLvTxt02"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 2>("UIRSPNode03"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 2>("UIRSPNode03Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 2>("UIRSPIcon03"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 2>("UIRSPID03"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 2>("UIRSPLvTxt03"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 3>("UIRSPNode04"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 3>("UIRSPNode04Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 3>("UIRSPIcon04"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 3>("UIRSPID04"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 3>("UIRSPLvTxt04"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 4>("UIRSPNode05"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 4>("UIRSPNode05Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 4>("UIRSPIcon05"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 4>("UIRSPID05"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 4>("UIRSPLvTxt05"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNode, 5>("UIRSPNode06"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPNodeHold, 5>("UIRSPNode06Hold"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPIcon, 5>("UIRSPIcon06"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPID, 5>("UIRSPID06"),
        uiElement<&UIRealmSearchPlayer::m_pUIRSPLvTxt, 5>("UIRSPLvTxt06"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPBtn01>("UIRSPBtn01"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPBtn02>("UIRSPBtn02"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPCloseBtn>("UIRSPCloseBtn"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPLeftarrow>("UIRSPLeftarrow"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPRightarrow>("UIRSPRightarrow"),
        uiMember<&UIRealmSearchPlayer::m_pUIRSPTexttip01>("UIRSPTexttip01"),
    };
    // The table is built on the first call and kept; it names members rather than objects, so one
    // copy serves every window of the class.
    return rows;
}

// Lists the names that answer a press. Each one needs its UI_BUTTON_HANDLER line in the header and
// a definition below, written out for the rows and made by UI_FORWARD_BUTTON for the rest.
const UILayoutButtons<UIRealmSearchPlayer>& UIRealmSearchPlayer::layoutButtons() {
    static const UILayoutButtons<UIRealmSearchPlayer> rows = {
        UI_BUTTON(UIRealmSearchPlayer, UIRSPNode01Hold), UI_BUTTON(UIRealmSearchPlayer, UIRSPNode02Hold),
        UI_BUTTON(UIRealmSearchPlayer, UIRSPNode03Hold), UI_BUTTON(UIRealmSearchPlayer, UIRSPNode04Hold),
        UI_BUTTON(UIRealmSearchPlayer, UIRSPNode05Hold), UI_BUTTON(UIRealmSearchPlayer, UIRSPNode06Hold),
        UI_BUTTON(UIRealmSearchPlayer, UIRSPBtn01),      UI_BUTTON(UIRealmSearchPlayer, UIRSPBtn02),
        UI_BUTTON(UIRealmSearchPlayer, UIRSPCloseBtn),   UI_BUTTON(UIRealmSearchPlayer, UIRSPLeftarrow),
        UI_BUTTON(UIRealmSearchPlayer, UIRSPRightarrow),
    };
    return rows;
}

// A row's select button selects that row.
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode01Hold(engine::Ref*, engine::ControlEvent) {
    // The logic's destructor sets this pointer to null, and a chooser still referenced elsewhere
    // can outlive the logic, so each row handler checks it first.
    if (m_pLogic)
        m_pLogic->selectRow(0);
}
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode02Hold(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->selectRow(1);
}
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode03Hold(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->selectRow(2);
}
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode04Hold(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->selectRow(3);
}
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode05Hold(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->selectRow(4);
}
void UIRealmSearchPlayer::onClickButtonCallBack_UIRSPNode06Hold(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->selectRow(5);
}

// These five carry no row number, so the press is passed on unchanged; the logic works out the
// entry from its own page and selected row.
UI_FORWARD_BUTTON(UIRealmSearchPlayer, UIRSPBtn01)
UI_FORWARD_BUTTON(UIRealmSearchPlayer, UIRSPBtn02)
UI_FORWARD_BUTTON(UIRealmSearchPlayer, UIRSPCloseBtn)
UI_FORWARD_BUTTON(UIRealmSearchPlayer, UIRSPLeftarrow)
UI_FORWARD_BUTTON(UIRealmSearchPlayer, UIRSPRightarrow)
