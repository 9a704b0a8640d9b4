/*
 * Ties two layouts to their classes: the player search window and one row of its result list. The
 * member tables say which named node fills which field, the button tables say which presses are
 * taken, and the forwarding lines pass those presses on. No search logic is kept here.
 */
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"

#include "manager/ui/uimain/Team/TeamLogic.h"

UI_LAYOUT_CREATE(UITeamSearchPlayer)
UI_LAYOUT_CREATE(UIScrollTeamSearchPlayer)

const UILayoutMembers<UITeamSearchPlayer>& UITeamSearchPlayer::layoutMembers() {
    // The strings must keep the layout's spelling, which differs from the field names: m_pUpBtn is
    // filled from SearchPlayerSearchUpBtn.
    static const UILayoutMembers<UITeamSearchPlayer> rows = {
        uiMember<&UITeamSearchPlayer::m_pInputbox>("SearchPlayerInputbox"),
        uiMember<&UITeamSearchPlayer::m_pSearchBtn>("SearchPlayerSearchBtn"),
        uiMember<&UITeamSearchPlayer::m_pScroll>("SearchPlayerScroll"),
        uiMember<&UITeamSearchPlayer::m_pAddBtn>("SearchPlayerAddBtn"),
        uiMember<&UITeamSearchPlayer::m_pCheckBtn>("SearchPlayerCheckBtn"),
        uiMember<&UITeamSearchPlayer::m_pCloseBtn>("SearchPlayerCloseBtn"),
        uiMember<&UITeamSearchPlayer::m_pUpBtn>("SearchPlayerSearchUpBtn"),
        uiMember<&UITeamSearchPlayer::m_pDownBtn>("SearchPlayerSearchDownBtn"),
    };
    return rows;
}

const UILayoutButtons<UITeamSearchPlayer>& UITeamSearchPlayer::layoutButtons() {
    // Six of the eight bound nodes take presses; the input box and the scroll view have no row
    // here.
    static const UILayoutButtons<UITeamSearchPlayer> rows = {
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerSearchBtn),
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerAddBtn),
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerCheckBtn),
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerCloseBtn),
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerSearchUpBtn),
        UI_BUTTON(UITeamSearchPlayer, SearchPlayerSearchDownBtn),
    };
    return rows;
}

// Each row of the button table above has its forward here, so a new button needs both.
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerSearchBtn)
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerAddBtn)
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerCheckBtn)
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerCloseBtn)
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerSearchUpBtn)
UI_FORWARD_BUTTON(UITeamSearchPlayer, SearchPlayerSearchDownBtn)

const UILayoutMembers<UIScrollTeamSearchPlayer>& UIScrollTeamSearchPlayer::layoutMembers() {
    // The labels use the short SSP prefix and the button does not, so the node names cannot be
    // derived from the fields.
    static const UILayoutMembers<UIScrollTeamSearchPlayer> rows = {
        uiMember<&UIScrollTeamSearchPlayer::m_pButton>("ScrollSearchPlayerBtn1"),
        uiMember<&UIScrollTeamSearchPlayer::m_pName>("SSPName"),
        uiMember<&UIScrollTeamSearchPlayer::m_pLevel>("SSPLevel"),
        uiMember<&UIScrollTeamSearchPlayer::m_pOccupation>("SSPOccupation"),
    };
    return rows;
}

const UILayoutButtons<UIScrollTeamSearchPlayer>& UIScrollTeamSearchPlayer::layoutButtons() {
    // All result rows share this one selector, so the button's name alone does not tell which row
    // was pressed.
    static const UILayoutButtons<UIScrollTeamSearchPlayer> rows = {
        UI_BUTTON(UIScrollTeamSearchPlayer, ScrollSearchPlayerBtn1),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIScrollTeamSearchPlayer, ScrollSearchPlayerBtn1)
