/*
 * Binds the notice's layout to its class and passes its button presses on to the social logic. The
 * two tables tie layout names to members and handlers, and each of the three forwarding handlers
 * calls the logic's method of the same name with the notice itself as argument. Until
 * setUISocialLogic has supplied a logic, those presses are ignored.
 */
#include "manager/ui/uimain/social/UISocialfinefriends.h"

#include "manager/ui/uimain/social/UISocialLogic.h"

UI_LAYOUT_CREATE(UISocialfinefriends)

const UILayoutMembers<UISocialfinefriends>& UISocialfinefriends::layoutMembers() {
    // The strings must match the names in the layout. The table is built once, on the first call,
    // and shared by all notices.
    static const UILayoutMembers<UISocialfinefriends> rows = {
        uiMember<&UISocialfinefriends::m_pLookUp>("SocialFineFriendsLookUpBtn"),
        uiMember<&UISocialfinefriends::m_pAdd>("SocialFineFriendsAddAllBtn"),
        uiMember<&UISocialfinefriends::m_pClose>("SocialFineFriendsCloseBtn"),
        uiMember<&UISocialfinefriends::m_pPlayerBtn>("UISfPlayerBtn01"),
        uiMember<&UISocialfinefriends::m_pIcon>("UISfPlayerIcon01"),
        uiMember<&UISocialfinefriends::m_pName>("UISfTxt01"),
        uiMember<&UISocialfinefriends::m_pLevel>("UISfTxt02"),
        uiMember<&UISocialfinefriends::m_pJob>("UISfTxt03"),
    };
    return rows;
}

const UILayoutButtons<UISocialfinefriends>& UISocialfinefriends::layoutButtons() {
    // UISfPlayerBtn01 is bound too, but its handler in the header is empty, so pressing the
    // player's head does nothing.
    static const UILayoutButtons<UISocialfinefriends> rows = {
        UI_BUTTON(UISocialfinefriends, SocialFineFriendsLookUpBtn),
        UI_BUTTON(UISocialfinefriends, SocialFineFriendsAddAllBtn),
        UI_BUTTON(UISocialfinefriends, SocialFineFriendsCloseBtn),
        UI_BUTTON(UISocialfinefriends, UISfPlayerBtn01),
    };
    return rows;
}

// Each notice hands itself over, so that its buttons act on its own player.
#define NOTICE_BUTTON(Name)                                                                                  \
    void UISocialfinefriends::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {             \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(this);                                                    \
    }
NOTICE_BUTTON(SocialFineFriendsLookUpBtn)
NOTICE_BUTTON(SocialFineFriendsAddAllBtn)
NOTICE_BUTTON(SocialFineFriendsCloseBtn)
