/*
 * Ties the enemy lookup popup to its layout: one table pairs node names with the member pointers
 * they fill, the other lists the buttons that take clicks, and the forwarders at the end pass
 * those clicks on to the social logic. A button has to appear under the same name in all three
 * places.
 */
#include "manager/ui/uimain/social/UIInquirePlayer.h"

#include "manager/ui/uimain/social/UISocialLogic.h"

UI_LAYOUT_CREATE(UIInquirePlayer)

const UILayoutMembers<UIInquirePlayer>& UIInquirePlayer::layoutMembers() {
    // The static table is built on the first call and then shared, so the returned reference stays
    // valid for later callers.
    static const UILayoutMembers<UIInquirePlayer> rows = {
        uiMember<&UIInquirePlayer::m_pAddBtn>("InquirePlayerAddBtn"),
        uiMember<&UIInquirePlayer::m_pBuyBtn>("InquirePlayerBuyBtn"),
        uiMember<&UIInquirePlayer::m_pLabel1>("InquirePlayerLabel1"),
        uiMember<&UIInquirePlayer::m_pLabel2>("InquirePlayerLabel2"),
        uiMember<&UIInquirePlayer::m_pLabel3>("InquirePlayerLabel3"),
        uiMember<&UIInquirePlayer::m_pTips1>("InquirePlayerTips1"),
        uiMember<&UIInquirePlayer::m_pTips2>("InquirePlayerTips2"),
        uiMember<&UIInquirePlayer::m_pCloseBtn>("InquirePlayerCloseBtn"),
        uiMember<&UIInquirePlayer::m_pIcon>("InquirePlayerIcon"),
    };
    return rows;
}

const UILayoutButtons<UIInquirePlayer>& UIInquirePlayer::layoutButtons() {
    // Labels, tips and the icon are bound as members above but have no row here, because they take
    // no click through this class.
    static const UILayoutButtons<UIInquirePlayer> rows = {
        UI_BUTTON(UIInquirePlayer, InquirePlayerAddBtn),
        UI_BUTTON(UIInquirePlayer, InquirePlayerBuyBtn),
        UI_BUTTON(UIInquirePlayer, InquirePlayerCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIInquirePlayer, InquirePlayerAddBtn)
UI_FORWARD_BUTTON(UIInquirePlayer, InquirePlayerBuyBtn)
UI_FORWARD_BUTTON(UIInquirePlayer, InquirePlayerCloseBtn)
