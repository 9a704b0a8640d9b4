/*
 * Binds the popup's twelve buttons to their layout nodes and turns each press into a call to the
 * team controller that carries the button's name as text. One list of eleven names is expanded
 * four times, for the member table, the button table, the handlers and the lookup table, which
 * keeps these in step. The close button is written out beside the list each time because its
 * selector has a different spelling. A press is dropped while m_pLogic is null.
 */
#include "manager/ui/uimain/Team/UITeamPopup.h"

#include <cstring>

#include "manager/ui/uimain/Team/TeamLogic.h"

UI_LAYOUT_CREATE(UITeamPopup)

namespace {
// Pairs a node name with a pointer to member, so one static table serves every popup and the
// lookup applies the pointer to its own object.
struct PopupNode {
    const char* name;
    engine::RefPtr<CCSpriteButton> UITeamPopup::*slot;
};
} // namespace

// A name added here also needs its field and its handler in the class, because the macros paste it
// into both: TeamPopupChatbtn becomes m_pTeamPopupChatbtn and
// onClickButtonCallBack_TeamPopupChatbtn.
#define TEAM_POPUP_BUTTONS(X)                                                                                \
    X(TeamPopupChatbtn)                                                                                      \
    X(TeamPopupInvitebtn)                                                                                    \
    X(TeamPopupviewbtn)                                                                                      \
    X(TeamPopupStallsbtn)                                                                                    \
    X(TeamPopupfriendbtn)                                                                                    \
    X(TeamPopupflowerbtn)                                                                                    \
    X(TeamPopupTransactionbtn)                                                                               \
    X(TeamPopupPracticebtn)                                                                                  \
    X(TeamPopupbtn)                                                                                          \
    X(TeamPopupPulltheblackbtn)                                                                              \
    X(TeamPopupMarrybtn)

// The comma at the end separates the rows; the one left after the last row is allowed in a brace
// list.
#define TEAM_POPUP_MEMBER(Name) uiMember<&UITeamPopup::m_p##Name>(#Name),
#define TEAM_POPUP_ROW(Name) UI_BUTTON(UITeamPopup, Name),
// Every button hands its own name to the controller's action table.
#define TEAM_POPUP_FORWARD(Name)                                                                             \
    void UITeamPopup::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                     \
        if (m_pLogic)                                                                                        \
            m_pLogic->onTeamPopupButton(#Name);                                                              \
    }

const UILayoutMembers<UITeamPopup>& UITeamPopup::layoutMembers() {
    static const UILayoutMembers<UITeamPopup> rows = {
        uiMember<&UITeamPopup::m_pTeamPopupBigClose>("TeamPopupBigClose"),
        TEAM_POPUP_BUTTONS(TEAM_POPUP_MEMBER)};
    return rows;
}

const UILayoutButtons<UITeamPopup>& UITeamPopup::layoutButtons() {
    // The layout spells the close button's selector with a blank before "btn:".
    static const UILayoutButtons<UITeamPopup> rows = {
        UI_BUTTON_SELECTOR(UITeamPopup, TeamPopupBigClose, "onClickTeamPopupBigClose btn:"),
        TEAM_POPUP_BUTTONS(TEAM_POPUP_ROW)};
    return rows;
}

TEAM_POPUP_FORWARD(TeamPopupBigClose)
TEAM_POPUP_BUTTONS(TEAM_POPUP_FORWARD)

CCSpriteButton* UITeamPopup::getButton(const char* name) const {
#define TEAM_POPUP_NODE(Name) {#Name, &UITeamPopup::m_p##Name},
    static const PopupNode nodes[] = {{"TeamPopupBigClose", &UITeamPopup::m_pTeamPopupBigClose},
                                      TEAM_POPUP_BUTTONS(TEAM_POPUP_NODE)};
#undef TEAM_POPUP_NODE
    // The match is exact and case-sensitive. A null name fails every test and ends at nullptr, and
    // a known name also gives null while its field is empty.
    for (const PopupNode& node : nodes)
        if (name && std::strcmp(node.name, name) == 0)
            return (this->*node.slot).get();
    return nullptr;
}
