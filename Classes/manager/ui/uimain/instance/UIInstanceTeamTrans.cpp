/*
 * Binds the team confirmation window to its layout and forwards its three buttons. The captain and
 * the dungeon have single fields, while the other members are spread over five parallel arrays
 * filled by a macro, one call per member line. Nothing here tells accepting from refusing; each
 * button has its own handler name, and the controller acts on it.
 */
#include "manager/ui/uimain/instance/UIInstanceTeamTrans.h"

UI_LAYOUT_CREATE(UIInstanceTeamTrans)

// Member line N (1 to 3): its four labels and the node grouping them.
#define TEAM_MEMBER_ROWS(N)                                                                                  \
    uiElement<&W::m_arrMemberName, N - 1>("InstanceTeamTransMember" #N "Name"),                              \
        uiElement<&W::m_arrMemberLevel, N - 1>("InstanceTeamTransMember" #N "Level"),                        \
        uiElement<&W::m_arrMemberGroup, N - 1>("InstanceTeamTransMember" #N "Group"),                        \
        uiElement<&W::m_arrMemberCondition, N - 1>("InstanceTeamTransMember" #N "Condition"),                \
        uiElement<&W::m_arrMemberNode, N - 1>("InstanceTeamTransNode" #N)

const UILayoutMembers<UIInstanceTeamTrans>& UIInstanceTeamTrans::layoutMembers() {
    using W = UIInstanceTeamTrans;
    // Twelve single fields and five rows for each of three member lines make twenty-seven.
    // TEAM_MEMBER_ROWS(3) binds element 2 of each array, for instance m_arrMemberName[2] to
    // "InstanceTeamTransMember3Name". The grouping node breaks the pattern: its name is
    // "InstanceTeamTransNode3", without "Member". The macro's #N turns the argument into text as
    // written, so it must be a plain digit, not a named constant.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pInstanceTeamTransCloseBtn>("InstanceTeamTransCloseBtn"),
        uiMember<&W::m_pInstanceTeamTransCaptainIcon>("InstanceTeamTransCaptainIcon"),
        uiMember<&W::m_pInstanceTeamTransCaptainName>("InstanceTeamTransCaptainName"),
        uiMember<&W::m_pInstanceTeamTransCaptainLevel>("InstanceTeamTransCaptainLevel"),
        uiMember<&W::m_pInstanceTeamTransCaptainGroup>("InstanceTeamTransCaptainGroup"),
        uiMember<&W::m_pInstanceTeamTransInstanceName>("InstanceTeamTransInstanceName"),
        uiMember<&W::m_pInstanceTeamTransInstanceLevel>("InstanceTeamTransInstanceLevel"),
        uiMember<&W::m_pInstanceTeamTransTips1>("InstanceTeamTransTips1"),
        uiMember<&W::m_pInstanceTeamTransTips2>("InstanceTeamTransTips2"),
        uiMember<&W::m_pInstanceTeamTransInstanceTime>("InstanceTeamTransInstanceTime"),
        TEAM_MEMBER_ROWS(1),
        TEAM_MEMBER_ROWS(2),
        TEAM_MEMBER_ROWS(3),
        uiMember<&W::m_pInstanceTeamTransConfirmBtn>("InstanceTeamTransConfirmBtn"),
        uiMember<&W::m_pInstanceTeamTransRefuseBtn>("InstanceTeamTransRefuseBtn"),
    };
    return rows;
}
#undef TEAM_MEMBER_ROWS

const UILayoutButtons<UIInstanceTeamTrans>& UIInstanceTeamTrans::layoutButtons() {
    using W = UIInstanceTeamTrans;
    // Close has its own row and handler, apart from refuse, so the controller can tell the two
    // presses apart.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, InstanceTeamTransConfirmBtn),
                                            UI_BUTTON(W, InstanceTeamTransRefuseBtn),
                                            UI_BUTTON(W, InstanceTeamTransCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIInstanceTeamTrans, InstanceTeamTransConfirmBtn)
UI_FORWARD_BUTTON(UIInstanceTeamTrans, InstanceTeamTransRefuseBtn)
UI_FORWARD_BUTTON(UIInstanceTeamTrans, InstanceTeamTransCloseBtn)
