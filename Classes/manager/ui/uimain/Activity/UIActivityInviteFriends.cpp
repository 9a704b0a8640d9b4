/*
 * Binds the invite window, its goal row and the list's content layout to their classes, and
 * creates the window's logic on demand. Presses on the window and on its rows are forwarded to the
 * same logic, and a row's tag tells that logic which record was meant.
 */
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"

#include "manager/ui/uimain/Activity/UIActivityInviteFriendsLogic.h"

UI_LAYOUT_CREATE(UIActivityInviteFriends)
UI_LAYOUT_CREATE(UIInviteFriendsList)
UI_LAYOUT_CREATE(UIInviteFriendsScrollView01)

const UILayoutMembers<UIActivityInviteFriends>& UIActivityInviteFriends::layoutMembers() {
    using W = UIActivityInviteFriends;
    // The logic puts its rows into this scroll view's container, so without this binding no row
    // can be loaded.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityInviteFriendsCloseBtn>("UIActivityInviteFriendsCloseBtn"),
        uiMember<&W::m_pUIInviteFriendsScrollView01>("UIInviteFriendsScrollView01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityInviteFriends>& UIActivityInviteFriends::layoutButtons() {
    static const UILayoutButtons<UIActivityInviteFriends> rows = {
        UI_BUTTON(UIActivityInviteFriends, UIActivityInviteFriendsCloseBtn)};
    return rows;
}

// Later calls do nothing, which matters because createLogic adds rows to the scroll view each time
// it runs. Call it after the layout is bound: before that getScrollView returns null and no rows
// are preloaded.
void UIActivityInviteFriends::initLogic() {
    if (!m_pLogic)
        holdLogic(UIActivityInviteFriendsLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIActivityInviteFriends, UIActivityInviteFriendsCloseBtn)

const UILayoutMembers<UIInviteFriendsList>& UIInviteFriendsList::layoutMembers() {
    using W = UIInviteFriendsList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIShareActivityListBar01>("UIShareActivityListBar01"),
        uiMember<&W::m_pUIInviteFriendsListItem01>("UIInviteFriendsListItem01"),
        uiMember<&W::m_pUIInviteFriendsListBtn1>("UIInviteFriendsListBtn1"),
        uiMember<&W::m_pUIInviteFriendsListBtn2>("UIInviteFriendsListBtn2"),
        uiMember<&W::m_pUIInviteFriendsListTxt01>("UIInviteFriendsListTxt01"),
        uiMember<&W::m_pUIInviteFriendsListTxt02>("UIInviteFriendsListTxt02"),
        uiMember<&W::m_pUIInviteFriendsListTips01>("UIInviteFriendsListTips01"),
        uiMember<&W::m_pUIInviteFriendsListTxt03>("UIInviteFriendsListTxt03"),
    };
    return rows;
}

const UILayoutButtons<UIInviteFriendsList>& UIInviteFriendsList::layoutButtons() {
    using W = UIInviteFriendsList;
    // The selector strings are spelled out because they differ from the button names. They must
    // match the layout character for character, including the closing colon.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIInviteFriendsListBtn1, "onClickUIShareActivityListBtn1:"),
        UI_BUTTON_SELECTOR(W, UIInviteFriendsListBtn2, "onClickUIShareActivityListBtn2:"),
    };
    return rows;
}

// Both buttons carry the row's index as their tag. The claim handler reads it back as a record
// index, so a press on a button tagged 3 claims record 3. A button that was not bound is skipped.
void UIInviteFriendsList::setButtonsTag(int tag) {
    for (CCSpriteButton* button : {getClaimBtn(), getInviteBtn()})
        if (button)
            button->setTag(tag);
}

UI_FORWARD_BUTTON(UIInviteFriendsList, UIInviteFriendsListBtn1)
UI_FORWARD_BUTTON(UIInviteFriendsList, UIInviteFriendsListBtn2)

const UILayoutMembers<UIInviteFriendsScrollView01>& UIInviteFriendsScrollView01::layoutMembers() {
    // Left empty on purpose, since this layout has no named controls; the function gives the class
    // the same interface as the other windows.
    static const UILayoutMembers<UIInviteFriendsScrollView01> rows;
    return rows;
}

const UILayoutButtons<UIInviteFriendsScrollView01>& UIInviteFriendsScrollView01::layoutButtons() {
    static const UILayoutButtons<UIInviteFriendsScrollView01> rows;
    return rows;
}
