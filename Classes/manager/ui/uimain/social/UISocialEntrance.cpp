/*
 * Ties the social entrance layout to its class by giving the names of its buttons in three places.
 * The member table binds them to the fields, the button table lists them for clicks, and the
 * forwarders supply their click handlers. A name changed in the layout must be changed in all
 * three.
 */
#include "manager/ui/uimain/social/UISocialEntrance.h"

#include "manager/ui/uimain/social/EntranceLogic.h"

UI_LAYOUT_CREATE(UISocialEntrance)

const UILayoutMembers<UISocialEntrance>& UISocialEntrance::layoutMembers() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const UILayoutMembers<UISocialEntrance> rows = {
        uiMember<&UISocialEntrance::m_pClose>("SocialEntranceCloseBtn"),
        uiMember<&UISocialEntrance::m_pBtn1>("SocialEntranceBtn1"),
        uiMember<&UISocialEntrance::m_pBtn2>("SocialEntranceBtn2"),
        uiMember<&UISocialEntrance::m_pBtn4>("SocialEntranceBtn4"),
    };
    return rows;
}

const UILayoutButtons<UISocialEntrance>& UISocialEntrance::layoutButtons() {
    static const UILayoutButtons<UISocialEntrance> rows = {
        UI_BUTTON(UISocialEntrance, SocialEntranceCloseBtn),
        UI_BUTTON(UISocialEntrance, SocialEntranceBtn1),
        UI_BUTTON(UISocialEntrance, SocialEntranceBtn2),
        UI_BUTTON(UISocialEntrance, SocialEntranceBtn4),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISocialEntrance, SocialEntranceCloseBtn)
UI_FORWARD_BUTTON(UISocialEntrance, SocialEntranceBtn1)
UI_FORWARD_BUTTON(UISocialEntrance, SocialEntranceBtn2)
UI_FORWARD_BUTTON(UISocialEntrance, SocialEntranceBtn4)
