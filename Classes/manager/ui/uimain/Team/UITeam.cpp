/*
 * Binds the nodes and buttons named in the team layouts to C++ members and passes clicks on to the
 * team controller. Each class supplies two static tables, one for nodes and one for buttons, built
 * on first use and shared by its instances. Once the team window's layout is loaded, onNodeLoaded
 * prepares the declaration box. From then on the controller reaches the nodes through getSlot,
 * getPageButton and getPage, while clicks travel the other way through the forwarding handlers.
 * The two list rows do the same on a smaller scale, each with its own controller callback.
 */
#include "manager/ui/uimain/Team/UITeam.h"

#include <string>

#include "manager/ui/uimain/Team/TeamLogic.h"

UI_LAYOUT_CREATE(UITeam)
UI_LAYOUT_CREATE(UITeamOther01)
UI_LAYOUT_CREATE(UITeamOther02)
UI_LAYOUT_CREATE(UITeamtxt01)

namespace {
// Slot 4's sect label and captain mark carry no number.
const char* const kSectNames[UITeam::kSlots] = {"Teammenpaitxt1", "Teammenpaitxt2", "Teammenpaitxt3",
                                                "Teammenpaitxt"};
const char* const kCaptainNames[UITeam::kSlots] = {"CaptainMark1", "CaptainMark2", "CaptainMark3",
                                                   "CaptainMark"};
// In these tables the entry's position is the slot index, so their order decides which slot a node
// ends up in. The strings have to match the names used in the layout.
const char* const kSlotButtonNames[UITeam::kSlots] = {"UITeambtn1", "UITeambtn2", "UITeambtn3", "UITeambtn4"};
const char* const kNameNames[UITeam::kSlots] = {"TeamPlayertxt1", "TeamPlayertxt2", "TeamPlayertxt3",
                                                "TeamPlayertxt4"};
const char* const kPositionNames[UITeam::kSlots] = {"Team1", "Team2", "Team3", "Team4"};
const char* const kLevelNames[UITeam::kSlots] = {"Teamlvtxt1", "Teamlvtxt2", "Teamlvtxt3", "Teamlvtxt4"};
const char* const kAvatarNames[UITeam::kSlots] = {"TeamPlayerAvatar1", "TeamPlayerAvatar2",
                                                  "TeamPlayerAvatar3", "TeamPlayerAvatar4"};
// These nodes are bound like the others but are not part of what getSlot returns.
const char* const kNodeNames[UITeam::kSlots] = {"TeamNode1", "TeamNode2", "TeamNode3", "TeamNode4"};
} // namespace

// Adds the eight bindings of one slot. The index is a template argument because uiElement needs it
// at compile time, so a run-time loop could not supply it. For I = 3 the button is "UITeambtn4",
// while the sect label is the unnumbered "Teammenpaitxt".
template <std::size_t I> void UITeam::addSlotRows(UILayoutMembers<UITeam>& rows) {
    rows.push_back(uiElement<&UITeam::m_arrSlotBtn, I>(kSlotButtonNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrName, I>(kNameNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrPosition, I>(kPositionNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrLevel, I>(kLevelNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrSect, I>(kSectNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrCaptainMark, I>(kCaptainNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrAvatar, I>(kAvatarNames[I]));
    rows.push_back(uiElement<&UITeam::m_arrNode, I>(kNodeNames[I]));
}

// The table is put together in three parts: the close and page buttons, the four slots, then the
// remaining nodes. The reference returned stays valid because the table is a function-local
// static.
const UILayoutMembers<UITeam>& UITeam::layoutMembers() {
    // The lambda is called at once and runs a single time, when the static is initialised; later
    // calls return the finished table.
    static const UILayoutMembers<UITeam> rows = [] {
        UILayoutMembers<UITeam> list = {
            uiMember<&UITeam::m_pTeamCloseBtn>("TeamCloseBtn"),
            uiMember<&UITeam::m_pMyTeamBtn>("MyTeamBtn"),
            uiMember<&UITeam::m_pOtherTeamBtn>("OtherTeamBtn"),
            uiMember<&UITeam::m_pOtherPlayerBtn>("OtherPlayerBtn"),
        };
        // One call per slot. A larger kSlots would also need another call here and another string
        // in each name table, since entries left out of those tables are null pointers.
        addSlotRows<0>(list);
        addSlotRows<1>(list);
        addSlotRows<2>(list);
        addSlotRows<3>(list);
        // Kept as a second list because the slot rows are added by function calls and cannot stand
        // inside a braced list.
        const UILayoutMembers<UITeam> rest = {
            uiMember<&UITeam::m_pautotx01>("autotx01"),
            uiMember<&UITeam::m_pautotx02>("autotx02"),
            uiMember<&UITeam::m_pTeambtn1>("Teambtn1"),
            uiMember<&UITeam::m_pTeambtn2>("Teambtn2"),
            uiMember<&UITeam::m_pUITeamZJBtn>("UITeamZJBtn"),
            uiMember<&UITeam::m_pTeamChangeTxtBtn>("TeamChangeTxtBtn"),
            uiMember<&UITeam::m_pTeamTuiduiBtn>("TeamTuiduiBtn"),
            uiMember<&UITeam::m_pTeamTJCYBtn>("TeamTJCYBtn"),
            uiMember<&UITeam::m_pTeamRMDZBtn>("TeamRMDZBtn"),
            uiMember<&UITeam::m_pTeamPlayerQuitBtn>("TeamPlayerQuitBtn"),
            uiMember<&UITeam::m_pTeamTXTEditBox>("TeamTXTEditBox"),
            uiMember<&UITeam::m_pMyTeam>("MyTeam"),
            uiMember<&UITeam::m_pTeamApplicationBtn>("TeamApplicationBtn"),
            uiMember<&UITeam::m_pTeamRefreshBtn>("TeamRefreshBtn"),
            uiMember<&UITeam::m_pUITeamOther01>("UITeamOther01"),
            uiMember<&UITeam::m_pOtherTeam>("OtherTeam"),
            uiMember<&UITeam::m_pTeamInviteBtn>("TeamInviteBtn"),
            uiMember<&UITeam::m_pOtherplayerRefreshBtn1>("OtherplayerRefreshBtn1"),
            uiMember<&UITeam::m_pUITeamOther02>("UITeamOther02"),
            uiMember<&UITeam::m_pOtherPlayer>("OtherPlayer"),
        };
        list.insert(list.end(), rest.begin(), rest.end());
        return list;
    }();
    return rows;
}

// Connects layout selectors to the click handlers. The last two rows spell out their selector
// because it does not follow from the button's name: TeamInviteBtn, for instance, answers to
// "onClickInviteViewBtn:".
const UILayoutButtons<UITeam>& UITeam::layoutButtons() {
    static const UILayoutButtons<UITeam> rows = {
        UI_BUTTON(UITeam, TeamCloseBtn),
        UI_BUTTON(UITeam, MyTeamBtn),
        UI_BUTTON(UITeam, OtherTeamBtn),
        UI_BUTTON(UITeam, OtherPlayerBtn),
        UI_BUTTON(UITeam, UITeambtn1),
        UI_BUTTON(UITeam, UITeambtn2),
        UI_BUTTON(UITeam, UITeambtn3),
        UI_BUTTON(UITeam, UITeambtn4),
        UI_BUTTON(UITeam, Teambtn1),
        UI_BUTTON(UITeam, Teambtn2),
        UI_BUTTON(UITeam, UITeamZJBtn),
        UI_BUTTON(UITeam, TeamChangeTxtBtn),
        UI_BUTTON(UITeam, TeamTuiduiBtn),
        UI_BUTTON(UITeam, TeamTJCYBtn),
        UI_BUTTON(UITeam, TeamRMDZBtn),
        UI_BUTTON(UITeam, TeamPlayerQuitBtn),
        UI_BUTTON(UITeam, TeamApplicationBtn),
        UI_BUTTON(UITeam, TeamRefreshBtn),
        UI_BUTTON_SELECTOR(UITeam, TeamInviteBtn, "onClickInviteViewBtn:"),
        UI_BUTTON_SELECTOR(UITeam, OtherplayerRefreshBtn1, "onClickOtherTeamRefreshBtn1:"),
    };
    return rows;
}

// Does nothing if the layout supplied no edit box. Otherwise the window makes itself the box's
// delegate, which is why it derives from EditBoxDelegate, and then sets length, input mode and
// text.
void UITeam::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (!m_pTeamTXTEditBox)
        return;
    m_pTeamTXTEditBox->setDelegate(this);
    m_pTeamTXTEditBox->initString(kDeclareLength, "");
    m_pTeamTXTEditBox->setInputMode(engine::kEditBoxInputModeAny);
    m_pTeamTXTEditBox->setText("");
}

// Collects raw pointers to one slot's nodes. The window keeps the references, so a caller must not
// hold the result longer than the window lives. Index 3 is the last slot; index 4 gives a
// value-initialised struct with null pointers throughout.
UITeamSlot UITeam::getSlot(std::size_t i) const {
    if (i >= kSlots)
        return UITeamSlot{};
    return UITeamSlot{m_arrSlotBtn[i].get(), m_arrName[i].get(), m_arrPosition[i].get(),
                      m_arrLevel[i].get(),   m_arrSect[i].get(), m_arrCaptainMark[i].get(),
                      m_arrAvatar[i].get()};
}

// Pages are numbered from 1: own team, other teams, nearby players. Other numbers, 0 included,
// give null, so callers have to check the result.
CCSpriteButton* UITeam::getPageButton(int page) const {
    switch (page) {
    case 1:
        return m_pMyTeamBtn.get();
    case 2:
        return m_pOtherTeamBtn.get();
    case 3:
        return m_pOtherPlayerBtn.get();
    default:
        return nullptr;
    }
}

// Uses the same numbering as getPageButton, so button 2 and page 2 belong together. The two
// switches must be changed in step.
engine::Node* UITeam::getPage(int page) const {
    switch (page) {
    case 1:
        return m_pMyTeam.get();
    case 2:
        return m_pOtherTeam.get();
    case 3:
        return m_pOtherPlayer.get();
    default:
        return nullptr;
    }
}

// Each name in this list also appears as a UI_BUTTON_HANDLER in the class and as a row in
// layoutButtons; a new button needs an entry in all three places.
UI_FORWARD_BUTTON(UITeam, TeamCloseBtn)
UI_FORWARD_BUTTON(UITeam, MyTeamBtn)
UI_FORWARD_BUTTON(UITeam, OtherTeamBtn)
UI_FORWARD_BUTTON(UITeam, OtherPlayerBtn)
UI_FORWARD_BUTTON(UITeam, UITeambtn1)
UI_FORWARD_BUTTON(UITeam, UITeambtn2)
UI_FORWARD_BUTTON(UITeam, UITeambtn3)
UI_FORWARD_BUTTON(UITeam, UITeambtn4)
UI_FORWARD_BUTTON(UITeam, Teambtn1)
UI_FORWARD_BUTTON(UITeam, Teambtn2)
UI_FORWARD_BUTTON(UITeam, UITeamZJBtn)
UI_FORWARD_BUTTON(UITeam, TeamChangeTxtBtn)
UI_FORWARD_BUTTON(UITeam, TeamTuiduiBtn)
UI_FORWARD_BUTTON(UITeam, TeamTJCYBtn)
UI_FORWARD_BUTTON(UITeam, TeamRMDZBtn)
UI_FORWARD_BUTTON(UITeam, TeamPlayerQuitBtn)
UI_FORWARD_BUTTON(UITeam, TeamApplicationBtn)
UI_FORWARD_BUTTON(UITeam, TeamRefreshBtn)
UI_FORWARD_BUTTON(UITeam, TeamInviteBtn)
UI_FORWARD_BUTTON(UITeam, OtherplayerRefreshBtn1)

const UILayoutMembers<UITeamOther01>& UITeamOther01::layoutMembers() {
    // Label names count from 1 and columns from 0, so "UITeamOtherLabel4" is column 3. The index
    // is given explicitly, so the order of these rows has no effect on the columns.
    static const UILayoutMembers<UITeamOther01> rows = {
        uiMember<&UITeamOther01::m_pButton>("UITeamOtherBtn1"),
        uiElement<&UITeamOther01::m_arrColumn, 1>("UITeamOtherLabel2"),
        uiElement<&UITeamOther01::m_arrColumn, 2>("UITeamOtherLabel3"),
        uiElement<&UITeamOther01::m_arrColumn, 3>("UITeamOtherLabel4"),
        uiElement<&UITeamOther01::m_arrColumn, 0>("UITeamOtherLabel1"),
    };
    return rows;
}

const UILayoutButtons<UITeamOther01>& UITeamOther01::layoutButtons() {
    static const UILayoutButtons<UITeamOther01> rows = {UI_BUTTON(UITeamOther01, UITeamOtherBtn1)};
    return rows;
}

void UITeamOther01::onClickButtonCallBack_UITeamOtherBtn1(engine::Ref* sender, engine::ControlEvent event) {
    // Clicks before setTeamLogic has supplied a controller are dropped. The sender is passed on
    // unchanged, so the controller can tell which row was clicked.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_OtherTeam(sender, event);
}

const UILayoutMembers<UITeamOther02>& UITeamOther02::layoutMembers() {
    // The last digit of the label name is the column plus one: "UITeamOtherLabel25" is column 4.
    // The heart sprite is bound apart from the columns.
    static const UILayoutMembers<UITeamOther02> rows = {
        uiMember<&UITeamOther02::m_pButton>("UITeamOtherBtn2"),
        uiElement<&UITeamOther02::m_arrColumn, 0>("UITeamOtherLabel21"),
        uiElement<&UITeamOther02::m_arrColumn, 1>("UITeamOtherLabel22"),
        uiElement<&UITeamOther02::m_arrColumn, 2>("UITeamOtherLabel23"),
        uiElement<&UITeamOther02::m_arrColumn, 3>("UITeamOtherLabel24"),
        uiElement<&UITeamOther02::m_arrColumn, 4>("UITeamOtherLabel25"),
        uiMember<&UITeamOther02::m_pHeart>("UiTeamOther02heart"),
    };
    return rows;
}

const UILayoutButtons<UITeamOther02>& UITeamOther02::layoutButtons() {
    // The selector is written out because it ends in Btn1 while the button's own name ends in
    // Btn2.
    static const UILayoutButtons<UITeamOther02> rows = {
        UI_BUTTON_SELECTOR(UITeamOther02, UITeamOtherBtn2, "onClickUITeamOtherBtn1:")};
    return rows;
}

void UITeamOther02::onClickButtonCallBack_UITeamOtherBtn2(engine::Ref* sender, engine::ControlEvent event) {
    // Same pattern as the team row, but this goes to the controller's player callback, so the two
    // kinds of row stay apart there.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_OtherPlayers(sender, event);
}

const UILayoutMembers<UITeamtxt01>& UITeamtxt01::layoutMembers() {
    // Single members instead of arrays, as this layout describes one member. "Teammenpaitxt" also
    // names a node of the team window's slot 4, but that binding sits in a separate table.
    static const UILayoutMembers<UITeamtxt01> rows = {
        uiMember<&UITeamtxt01::m_pTeamPlayericon>("TeamPlayericon"),
        uiMember<&UITeamtxt01::m_pTeamPlayertxt>("TeamPlayertxt"),
        uiMember<&UITeamtxt01::m_pTeam>("Team"),
        uiMember<&UITeamtxt01::m_pTeamlvtxt>("Teamlvtxt"),
        uiMember<&UITeamtxt01::m_pTeammenpaitxt>("Teammenpaitxt"),
    };
    return rows;
}

const UILayoutButtons<UITeamtxt01>& UITeamtxt01::layoutButtons() {
    // The handler bound here has an empty body, so clicking the icon has no effect.
    static const UILayoutButtons<UITeamtxt01> rows = {UI_BUTTON(UITeamtxt01, TeamPlayericon)};
    return rows;
}
