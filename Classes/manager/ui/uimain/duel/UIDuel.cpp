/*
 * Binds six arena windows to their layouts and passes their button presses on to the arena
 * controller. Each window has two static tables, one pairing layout node names with the fields
 * that hold the nodes, the other listing the buttons with a handler. The handlers hold no arena
 * rules of their own, since forwarding macros generate them. Apart from the tables, two methods do
 * real work: UIDuel's setter links window and controller in both directions, and the profile
 * window aligns its text to the top.
 */
#include "manager/ui/uimain/duel/UIDuel.h"

#include "manager/ui/uimain/duel/UIDuelLogic.h"

// Each line here pairs with a UI_LAYOUT_CREATOR in the class body, so a new window needs both.
UI_LAYOUT_CREATE(UIDuel)
UI_LAYOUT_CREATE(UIDuelPlayer)
UI_LAYOUT_CREATE(UIDuelProfile)
UI_LAYOUT_CREATE(UIDuelRankingLIst)
UI_LAYOUT_CREATE(UIDuelReward)
UI_LAYOUT_CREATE(UIDuelAdd)

const UILayoutMembers<UIDuel>& UIDuel::layoutMembers() {
    // Built on the first call and shared by all instances, which works because the rows hold
    // pointers to members, not nodes. The string is the node's name in the layout and is
    // independent of the field's name: a field may be renamed freely, but odd spellings such as
    // "DuelPlayerMeBady" have to stay as the layout has them.
    static const UILayoutMembers<UIDuel> rows = {
        uiMember<&UIDuel::m_pDuelCloseBtn>("DuelCloseBtn"),
        uiMember<&UIDuel::m_pDuelPlayerMeBady>("DuelPlayerMeBady"),
        uiMember<&UIDuel::m_pDuelLeftBtn>("DuelLeftBtn"),
        uiMember<&UIDuel::m_pDuelRightBtn>("DuelRightBtn"),
        uiMember<&UIDuel::m_pDuelBottomBtn1>("DuelBottomBtn1"),
        uiMember<&UIDuel::m_pDuelBottomBtn2>("DuelBottomBtn2"),
        uiMember<&UIDuel::m_pDuelBottomBtn3>("DuelBottomBtn3"),
        uiMember<&UIDuel::m_pDuelAddBtn>("DuelAddBtn"),
        uiMember<&UIDuel::m_pDuelChallengeNum>("DuelChallengeNum"),
        uiMember<&UIDuel::m_pDuelName0>("DuelName0"),
        uiMember<&UIDuel::m_pDuelvictoryNum>("DuelvictoryNum"),
        uiMember<&UIDuel::m_pDuelStNum0>("DuelStNum0"),
        uiMember<&UIDuel::m_pDuelRank0>("DuelRank0"),
        uiMember<&UIDuel::m_pUIDuelScrollView>("UIDuelScrollView"),
        uiMember<&UIDuel::m_pUIDuelTxtNumber01>("UIDuelTxtNumber01"),
        uiMember<&UIDuel::m_pUIDuelTxtNumber02>("UIDuelTxtNumber02"),
        uiMember<&UIDuel::m_pUIDuelTxtNumber03>("UIDuelTxtNumber03"),
    };
    return rows;
}

const UILayoutButtons<UIDuel>& UIDuel::layoutButtons() {
    // A button takes part in three places that must agree on its name: the handler declared in the
    // class, the forwarding line below and its row here. The member table is separate and only
    // gives access to the node.
    static const UILayoutButtons<UIDuel> rows = {
        UI_BUTTON(UIDuel, DuelCloseBtn),   UI_BUTTON(UIDuel, DuelLeftBtn),
        UI_BUTTON(UIDuel, DuelRightBtn),   UI_BUTTON(UIDuel, DuelBottomBtn1),
        UI_BUTTON(UIDuel, DuelBottomBtn2), UI_BUTTON(UIDuel, DuelBottomBtn3),
        UI_BUTTON(UIDuel, DuelAddBtn)};
    return rows;
}

// Null is ignored, so a controller set earlier stays in place. Unlike the setter the other arena
// windows share, this one also calls back into the controller, and does so on every call with a
// non-null logic, even the same one.
void UIDuel::setUIDuelLogic(UIDuelLogic* logic) {
    if (!logic)
        return;
    // Stored before the call below, so whatever the controller does with this window during
    // setUIDuel already finds the logic set.
    m_pLogic = logic;
    logic->setUIDuel(this);
}

UI_FORWARD_BUTTON(UIDuel, DuelCloseBtn)
UI_FORWARD_BUTTON(UIDuel, DuelLeftBtn)
UI_FORWARD_BUTTON(UIDuel, DuelRightBtn)
UI_FORWARD_BUTTON(UIDuel, DuelBottomBtn1)
UI_FORWARD_BUTTON(UIDuel, DuelBottomBtn2)
UI_FORWARD_BUTTON(UIDuel, DuelBottomBtn3)
UI_FORWARD_BUTTON(UIDuel, DuelAddBtn)

const UILayoutMembers<UIDuelPlayer>& UIDuelPlayer::layoutMembers() {
    // One table serves every opponent row, since each instance receives its own nodes through the
    // same member pointers.
    static const UILayoutMembers<UIDuelPlayer> rows = {
        uiMember<&UIDuelPlayer::m_pDuelPlayerBtn1>("DuelPlayerBtn1"),
        uiMember<&UIDuelPlayer::m_pUIDuelPlayerSp>("UIDuelPlayerSp"),
        uiMember<&UIDuelPlayer::m_pDuelPlayerBtn1Bady>("DuelPlayerBtn1Bady"),
        uiMember<&UIDuelPlayer::m_pDuelName1>("DuelName1"),
        uiMember<&UIDuelPlayer::m_pDuelShenTongName1>("DuelShenTongName1"),
        uiMember<&UIDuelPlayer::m_pDuelStNum1>("DuelStNum1"),
        uiMember<&UIDuelPlayer::m_pDuelRank1>("DuelRank1"),
    };
    return rows;
}

const UILayoutButtons<UIDuelPlayer>& UIDuelPlayer::layoutButtons() {
    // Only the row's main button reacts to a press; the other bound nodes are sprites and labels.
    static const UILayoutButtons<UIDuelPlayer> rows = {UI_BUTTON(UIDuelPlayer, DuelPlayerBtn1)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelPlayer, DuelPlayerBtn1)

const UILayoutMembers<UIDuelProfile>& UIDuelProfile::layoutMembers() {
    // "UIDuelProfile" is here the name of a button node inside the layout, not of the window,
    // although the two are spelt alike.
    static const UILayoutMembers<UIDuelProfile> rows = {
        uiMember<&UIDuelProfile::m_pUIDuelProfile>("UIDuelProfile"),
        uiMember<&UIDuelProfile::m_pScrollDuelProfile>("ScrollDuelProfile"),
    };
    return rows;
}

const UILayoutButtons<UIDuelProfile>& UIDuelProfile::layoutButtons() {
    // The first argument is the class and the second the button, which happen to share one name.
    static const UILayoutButtons<UIDuelProfile> rows = {UI_BUTTON(UIDuelProfile, UIDuelProfile)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelProfile, UIDuelProfile)

void UIDuelProfile::refreshProfileContent() {
    // A missing scroll view or container leaves the offset untouched.
    CustomScrollView* view = m_pScrollDuelProfile.get();
    if (!view || !view->getContainer())
        return;
    // The offset places the container's lower edge relative to the view's. With a view 300 high
    // and content 800 high it is 300 - 800 = -500, so the content's top lands at -500 + 800 = 300,
    // the view's top. Content only 200 high gives +100 and still hangs from the top. The sizes are
    // read now, so call this again after the text's height changes.
    const float top = view->getViewSize().height - view->getContainer()->getContentSize().height;
    view->setContentOffset(engine::Point(0, top));
}

// Expands to two table rows for one line of the list. The layout counts from 1 and the arrays from
// 0: DUEL_RANKING_ROW(3) binds "DuelRankingListName3" to m_names[2] and "DuelRankingListSt3" to
// m_values[2]. Pass a plain number, because #n pastes the argument's text into the node name.
// There is no trailing comma, so the user of the macro adds it.
#define DUEL_RANKING_ROW(n)                                                                                  \
    uiElement<&UIDuelRankingLIst::m_names, n - 1>("DuelRankingListName" #n),                                 \
        uiElement<&UIDuelRankingLIst::m_values, n - 1>("DuelRankingListSt" #n)

const UILayoutMembers<UIDuelRankingLIst>& UIDuelRankingLIst::layoutMembers() {
    // Rows 1 to 10 fill indices 0 to 9, which is all of kRows. Raising kRows without adding lines
    // here would leave the new elements unbound.
    static const UILayoutMembers<UIDuelRankingLIst> rows = {
        uiMember<&UIDuelRankingLIst::m_pDuelRankingListCloseBtn>("DuelRankingListCloseBtn"),
        uiMember<&UIDuelRankingLIst::m_pDuelRankingListDesBtn>("DuelRankingListDesBtn"),
        DUEL_RANKING_ROW(1),
        DUEL_RANKING_ROW(2),
        DUEL_RANKING_ROW(3),
        DUEL_RANKING_ROW(4),
        DUEL_RANKING_ROW(5),
        DUEL_RANKING_ROW(6),
        DUEL_RANKING_ROW(7),
        DUEL_RANKING_ROW(8),
        DUEL_RANKING_ROW(9),
        DUEL_RANKING_ROW(10),
    };
    return rows;
}

const UILayoutButtons<UIDuelRankingLIst>& UIDuelRankingLIst::layoutButtons() {
    // The list's names and values are plain labels, so just its two buttons are listed.
    static const UILayoutButtons<UIDuelRankingLIst> rows = {
        UI_BUTTON(UIDuelRankingLIst, DuelRankingListCloseBtn),
        UI_BUTTON(UIDuelRankingLIst, DuelRankingListDesBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelRankingLIst, DuelRankingListCloseBtn)
UI_FORWARD_BUTTON(UIDuelRankingLIst, DuelRankingListDesBtn)

#define DUEL_REWARD_ROW(n)                                                                                   \
    uiElement<&UIDuelReward::m_taken, n - 1>("DuelRewardTaken" #n),                                          \
        uiElement<&UIDuelReward::m_honour, n - 1>("DuelRewardHonour" #n)

const UILayoutMembers<UIDuelReward>& UIDuelReward::layoutMembers() {
    // Each reward line works like a ranking line: DUEL_REWARD_ROW(10) binds "DuelRewardTaken10" to
    // m_taken[9] and "DuelRewardHonour10" to m_honour[9].
    static const UILayoutMembers<UIDuelReward> rows = {
        uiMember<&UIDuelReward::m_pDuelRewardCloseBtn>("DuelRewardCloseBtn"),
        DUEL_REWARD_ROW(1),
        DUEL_REWARD_ROW(2),
        DUEL_REWARD_ROW(3),
        DUEL_REWARD_ROW(4),
        DUEL_REWARD_ROW(5),
        DUEL_REWARD_ROW(6),
        DUEL_REWARD_ROW(7),
        DUEL_REWARD_ROW(8),
        DUEL_REWARD_ROW(9),
        DUEL_REWARD_ROW(10),
    };
    return rows;
}

const UILayoutButtons<UIDuelReward>& UIDuelReward::layoutButtons() {
    static const UILayoutButtons<UIDuelReward> rows = {UI_BUTTON(UIDuelReward, DuelRewardCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelReward, DuelRewardCloseBtn)

const UILayoutMembers<UIDuelAdd>& UIDuelAdd::layoutMembers() {
    // The expense label appears in this table alone, while the three buttons are listed again in
    // the button table so that their presses are routed.
    static const UILayoutMembers<UIDuelAdd> rows = {
        uiMember<&UIDuelAdd::m_pDuelAddExpense>("DuelAddExpense"),
        uiMember<&UIDuelAdd::m_pDuelAddCheckBtn>("DuelAddCheckBtn"),
        uiMember<&UIDuelAdd::m_pDuelAddSureBtn>("DuelAddSureBtn"),
        uiMember<&UIDuelAdd::m_pDuelAddCancelBtn>("DuelAddCancelBtn"),
    };
    return rows;
}

const UILayoutButtons<UIDuelAdd>& UIDuelAdd::layoutButtons() {
    static const UILayoutButtons<UIDuelAdd> rows = {UI_BUTTON(UIDuelAdd, DuelAddCheckBtn),
                                                    UI_BUTTON(UIDuelAdd, DuelAddSureBtn),
                                                    UI_BUTTON(UIDuelAdd, DuelAddCancelBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelAdd, DuelAddCheckBtn)
UI_FORWARD_BUTTON(UIDuelAdd, DuelAddSureBtn)
UI_FORWARD_BUTTON(UIDuelAdd, DuelAddCancelBtn)
