/*
 * Binds the player search window and its result row to their layouts and forwards their clicks to
 * the social logic. The window fills nine members, seven of them buttons with a click handler; the
 * result row fills a button and three labels. Each button name recurs in the member table, the
 * button table and the forwarder list, so renaming one means changing all three and the layout.
 */
#include "manager/ui/uimain/social/UISearchPlayer.h"

#include "manager/ui/uimain/social/UISocialLogic.h"

UI_LAYOUT_CREATE(UISearchPlayer)
UI_LAYOUT_CREATE(UIScrollSearchPlayer)

const UILayoutMembers<UISearchPlayer>& UISearchPlayer::layoutMembers() {
    // The strings are the layout's node names and need not match the members: m_pUpBtn is filled
    // from SearchPlayerSearchUpBtn and m_pDownBtn from SearchPlayerSearchDownBtn.
    static const UILayoutMembers<UISearchPlayer> rows = {
        uiMember<&UISearchPlayer::m_pInputbox>("SearchPlayerInputbox"),
        uiMember<&UISearchPlayer::m_pSearchBtn>("SearchPlayerSearchBtn"),
        uiMember<&UISearchPlayer::m_pScroll>("SearchPlayerScroll"),
        uiMember<&UISearchPlayer::m_pAddBtn>("SearchPlayerAddBtn"),
        uiMember<&UISearchPlayer::m_pCheckBtn>("SearchPlayerCheckBtn"),
        uiMember<&UISearchPlayer::m_pCloseBtn>("SearchPlayerCloseBtn"),
        uiMember<&UISearchPlayer::m_pUpBtn>("SearchPlayerSearchUpBtn"),
        uiMember<&UISearchPlayer::m_pDownBtn>("SearchPlayerSearchDownBtn"),
        uiMember<&UISearchPlayer::m_pAddBtn2>("SearchPlayerAddBtn2"),
    };
    return rows;
}

const UILayoutButtons<UISearchPlayer>& UISearchPlayer::layoutButtons() {
    // The input box and the scroll view have no row here, since their nodes are only reached
    // through the getters.
    static const UILayoutButtons<UISearchPlayer> rows = {
        UI_BUTTON(UISearchPlayer, SearchPlayerSearchBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerAddBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerCheckBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerCloseBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerSearchUpBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerSearchDownBtn),
        UI_BUTTON(UISearchPlayer, SearchPlayerAddBtn2),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerSearchBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerAddBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerCheckBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerCloseBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerSearchUpBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerSearchDownBtn)
UI_FORWARD_BUTTON(UISearchPlayer, SearchPlayerAddBtn2)

const UILayoutMembers<UIScrollSearchPlayer>& UIScrollSearchPlayer::layoutMembers() {
    // Unlike the social list rows, these labels are separate named members, so no slot order has
    // to be kept.
    static const UILayoutMembers<UIScrollSearchPlayer> rows = {
        uiMember<&UIScrollSearchPlayer::m_pButton>("ScrollSearchPlayerBtn1"),
        uiMember<&UIScrollSearchPlayer::m_pName>("SSPName"),
        uiMember<&UIScrollSearchPlayer::m_pLevel>("SSPLevel"),
        uiMember<&UIScrollSearchPlayer::m_pOccupation>("SSPOccupation"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSearchPlayer>& UIScrollSearchPlayer::layoutButtons() {
    static const UILayoutButtons<UIScrollSearchPlayer> rows = {
        UI_BUTTON(UIScrollSearchPlayer, ScrollSearchPlayerBtn1),
    };
    return rows;
}

// This row forwards its click to the logic, unlike the social list rows, whose handlers are empty.
// The row's logic must therefore be set as well as the window's.
UI_FORWARD_BUTTON(UIScrollSearchPlayer, ScrollSearchPlayerBtn1)
