/*
 * Describes to the layout loader how six window classes match their layouts, and starts the
 * controller of the main duel window. Each class has one table of node names with their fields and
 * one table of buttons, both static and built on first use. The main window makes and holds the
 * controller in initLogic; the popups and the opponent entries are handed it after they are made.
 * From then on the forwarding lines bring presses to the controller, which in turn writes into the
 * fields bound here.
 */
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"

#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuelLogic.h"

UI_LAYOUT_CREATE(UITeamServerDuel)
UI_LAYOUT_CREATE(UITeamServerDuelPlayer)
UI_LAYOUT_CREATE(UITeamServerDuelAdd)
UI_LAYOUT_CREATE(UITeamServerDuelProfile)
UI_LAYOUT_CREATE(UIScrollTeamServerDuelProfile)
UI_LAYOUT_CREATE(UITeamServerDuelTips)

const UILayoutMembers<UITeamServerDuel>& UITeamServerDuel::layoutMembers() {
    using W = UITeamServerDuel;
    // Names ending in 0 belong to the own player and those ending in 1 to an opponent in the entry
    // layout: TeamServerDuelName0 gets the own name, TeamServerDuelName1 the opponent's.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTeamServerDuelCloseBtn>("TeamServerDuelCloseBtn"),
        uiMember<&W::m_pTeamServerDuelPlayerMeBady>("TeamServerDuelPlayerMeBady"),
        uiMember<&W::m_pTeamServerDuelBottomBtn1>("TeamServerDuelBottomBtn1"),
        uiMember<&W::m_pTeamServerDuelAddBtn>("TeamServerDuelAddBtn"),
        uiMember<&W::m_pTeamServerDuelChallengeNum>("TeamServerDuelChallengeNum"),
        uiMember<&W::m_pTeamServerDuelName0>("TeamServerDuelName0"),
        uiMember<&W::m_pTeamServerDuelvictoryNum>("TeamServerDuelvictoryNum"),
        uiMember<&W::m_pTeamServerDuelStNum0>("TeamServerDuelStNum0"),
        uiMember<&W::m_pTeamServerDuelRank0>("TeamServerDuelRank0"),
        uiMember<&W::m_pUITeamServerDuelScrollView>("UITeamServerDuelScrollView"),
        uiMember<&W::m_pTeamServerDuelLeftBtn>("TeamServerDuelLeftBtn"),
        uiMember<&W::m_pTeamServerDuelRightBtn>("TeamServerDuelRightBtn"),
    };
    return rows;
}

const UILayoutButtons<UITeamServerDuel>& UITeamServerDuel::layoutButtons() {
    using W = UITeamServerDuel;
    // Five of the twelve bound nodes take presses; the sprites, labels and scroll view are bound
    // for the controller to fill.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, TeamServerDuelCloseBtn), UI_BUTTON(W, TeamServerDuelBottomBtn1),
        UI_BUTTON(W, TeamServerDuelAddBtn),   UI_BUTTON(W, TeamServerDuelLeftBtn),
        UI_BUTTON(W, TeamServerDuelRightBtn),
    };
    return rows;
}

void UITeamServerDuel::initLogic() {
    // A second call keeps the first controller, because the own figure and the popups are cached
    // in it. A new one would start without them and build another set.
    if (m_pLogic)
        return;
    // createLogic returns an autoreleased object, so the window has to take hold of it at once,
    // before the pool lets it go. When no controller is made, m_pLogic stays null.
    if (UITeamServerDuelLogic* logic = UITeamServerDuelLogic::createLogic(this))
        holdLogic(logic);
}

// The controller has a method of the same name for each of these, such as
// onClickButtonCallBack_TeamServerDuelLeftBtn.
UI_FORWARD_BUTTON(UITeamServerDuel, TeamServerDuelCloseBtn)
UI_FORWARD_BUTTON(UITeamServerDuel, TeamServerDuelBottomBtn1)
UI_FORWARD_BUTTON(UITeamServerDuel, TeamServerDuelAddBtn)
UI_FORWARD_BUTTON(UITeamServerDuel, TeamServerDuelLeftBtn)
UI_FORWARD_BUTTON(UITeamServerDuel, TeamServerDuelRightBtn)

const UILayoutMembers<UITeamServerDuelPlayer>& UITeamServerDuelPlayer::layoutMembers() {
    using W = UITeamServerDuelPlayer;
    // m_pBadge has no row, because the controller creates that picture itself and does not find it
    // in the layout.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTeamServerDuelPlayerBtn1>("TeamServerDuelPlayerBtn1"),
        uiMember<&W::m_pUITeamServerDuelPlayerSp>("UITeamServerDuelPlayerSp"),
        uiMember<&W::m_pTeamServerDuelPlayerBtn1Bady>("TeamServerDuelPlayerBtn1Bady"),
        uiMember<&W::m_pTeamServerDuelName1>("TeamServerDuelName1"),
        uiMember<&W::m_pTeamServerDuelShenTongName1>("TeamServerDuelShenTongName1"),
        uiMember<&W::m_pTeamServerDuelStNum1>("TeamServerDuelStNum1"),
        uiMember<&W::m_pTeamServerDuelRank1>("TeamServerDuelRank1"),
    };
    return rows;
}

const UILayoutButtons<UITeamServerDuelPlayer>& UITeamServerDuelPlayer::layoutButtons() {
    // Every opponent entry shares this callback; the controller tells them apart by the tag of the
    // button that sent the press.
    static const UILayoutButtons<UITeamServerDuelPlayer> rows = {
        UI_BUTTON(UITeamServerDuelPlayer, TeamServerDuelPlayerBtn1)};
    return rows;
}

UI_FORWARD_BUTTON(UITeamServerDuelPlayer, TeamServerDuelPlayerBtn1)

const UILayoutMembers<UITeamServerDuelAdd>& UITeamServerDuelAdd::layoutMembers() {
    using W = UITeamServerDuelAdd;
    // The expense label and the check button are both written by refreshTeamServerDuelAdd, which
    // runs each time the popup is opened.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTeamServerDuelAddExpense>("TeamServerDuelAddExpense"),
        uiMember<&W::m_pTeamServerDuelAddCheckBtn>("TeamServerDuelAddCheckBtn"),
        uiMember<&W::m_pTeamServerDuelAddSureBtn>("TeamServerDuelAddSureBtn"),
        uiMember<&W::m_pTeamServerDuelAddCancelBtn>("TeamServerDuelAddCancelBtn"),
    };
    return rows;
}

const UILayoutButtons<UITeamServerDuelAdd>& UITeamServerDuelAdd::layoutButtons() {
    using W = UITeamServerDuelAdd;
    // The check button flips the stored setting and leaves the popup open, the sure button sends
    // the request and hides it, and the cancel button just hides it.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, TeamServerDuelAddCheckBtn),
                                            UI_BUTTON(W, TeamServerDuelAddSureBtn),
                                            UI_BUTTON(W, TeamServerDuelAddCancelBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UITeamServerDuelAdd, TeamServerDuelAddCheckBtn)
UI_FORWARD_BUTTON(UITeamServerDuelAdd, TeamServerDuelAddSureBtn)
UI_FORWARD_BUTTON(UITeamServerDuelAdd, TeamServerDuelAddCancelBtn)

const UILayoutMembers<UITeamServerDuelProfile>& UITeamServerDuelProfile::layoutMembers() {
    using W = UITeamServerDuelProfile;
    // The first node has the same name as the class but is a button within it, so
    // m_pUITeamServerDuelProfile is not the window itself.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUITeamServerDuelProfile>("UITeamServerDuelProfile"),
        uiMember<&W::m_pScrollTeamServerDuelProfile>("ScrollTeamServerDuelProfile"),
    };
    return rows;
}

const UILayoutButtons<UITeamServerDuelProfile>& UITeamServerDuelProfile::layoutButtons() {
    // The first argument is the class and the second the button, though both are spelled alike. A
    // press hides the page.
    static const UILayoutButtons<UITeamServerDuelProfile> rows = {
        UI_BUTTON(UITeamServerDuelProfile, UITeamServerDuelProfile)};
    return rows;
}

UI_FORWARD_BUTTON(UITeamServerDuelProfile, UITeamServerDuelProfile)

const UILayoutMembers<UIScrollTeamServerDuelProfile>& UIScrollTeamServerDuelProfile::layoutMembers() {
    // The class has no node fields, so there is nothing to bind and the layout alone decides what
    // is shown.
    static const UILayoutMembers<UIScrollTeamServerDuelProfile> rows = {};
    return rows;
}

const UILayoutButtons<UIScrollTeamServerDuelProfile>& UIScrollTeamServerDuelProfile::layoutButtons() {
    // With no rows here, the class also needs no handlers and no forwarding lines.
    static const UILayoutButtons<UIScrollTeamServerDuelProfile> rows = {};
    return rows;
}

const UILayoutMembers<UITeamServerDuelTips>& UITeamServerDuelTips::layoutMembers() {
    using W = UITeamServerDuelTips;
    // uiElement binds a name to one slot of m_pTexts. The slots run from 0 to 13 without a gap,
    // but the numbers in the names skip some: slot 4 is UITeamServerDuelPMLabel4 and slot 7 is
    // UITeamServerDuelPMLabel8. Code must index by slot, and a further text also needs a larger
    // kTexts.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTeamServerDuelTipsBtn>("TeamServerDuelTipsBtn"),
        uiMember<&W::m_pUITeamServerDuelTipsNode01>("UITeamServerDuelTipsNode01"),
        uiMember<&W::m_pUITeamServerDuelTipsNode02>("UITeamServerDuelTipsNode02"),
        uiMember<&W::m_pUITeamServerDuelBXic>("UITeamServerDuelBXic"),
        uiElement<&W::m_pTexts, 0>("UITeamServerDuelPMTxt"),
        uiElement<&W::m_pTexts, 1>("UITeamServerDuelPMTxt1"),
        uiElement<&W::m_pTexts, 2>("UITeamServerDuelPMLabel1"),
        uiElement<&W::m_pTexts, 3>("UITeamServerDuelPMLabel2"),
        uiElement<&W::m_pTexts, 4>("UITeamServerDuelPMLabel4"),
        uiElement<&W::m_pTexts, 5>("UITeamServerDuelPMLabel5"),
        uiElement<&W::m_pTexts, 6>("UITeamServerDuelPMLabel6"),
        uiElement<&W::m_pTexts, 7>("UITeamServerDuelPMLabel8"),
        uiElement<&W::m_pTexts, 8>("UITeamServerDuelHDTxt1"),
        uiElement<&W::m_pTexts, 9>("UITeamServerDuelHDTxt2"),
        uiElement<&W::m_pTexts, 10>("UITeamServerDuelHDTxt4"),
        uiElement<&W::m_pTexts, 11>("UITeamServerDuelHDTxt5"),
        uiElement<&W::m_pTexts, 12>("UITeamServerDuelHDTxt7"),
        uiElement<&W::m_pTexts, 13>("UITeamServerDuelHDTxt8"),
    };
    return rows;
}

const UILayoutButtons<UITeamServerDuelTips>& UITeamServerDuelTips::layoutButtons() {
    // TeamServerDuelBarBtn is wired by its name alone and has no field, while
    // TeamServerDuelTipsBtn above has a field but no row here.
    static const UILayoutButtons<UITeamServerDuelTips> rows = {
        UI_BUTTON(UITeamServerDuelTips, TeamServerDuelBarBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UITeamServerDuelTips, TeamServerDuelBarBtn)
