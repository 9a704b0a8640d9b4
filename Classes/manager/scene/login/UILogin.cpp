/*
 * Ties the login screen's layout to code: one table pairs node names with the members that hold
 * the nodes, another pairs button names with click handlers. The loader's member table is derived
 * from the first, which also answers lookups by name. Once the layout is loaded, the server list
 * gets this object as its data source and delegate. Table questions, cell touches and button
 * presses then go on to the login controller given through setLoginLogic, so the view decides
 * little itself. Until a controller is set, the server list counts as empty and cell touches are
 * dropped.
 */
#include "manager/scene/login/UILogin.h"

#include "engine/base/Log.h"
#include "manager/scene/login/LoginLogic.h"

UI_LAYOUT_CREATE(UILogin)

UILogin::~UILogin() = default;

// The single list of the layout's nodes, from which both layoutMembers and getMember work, so a
// node added here becomes known to the loader table and to lookups by name together. Each row
// carries the node's name and the functions to assign, check and read the member behind it.
const std::vector<UILogin::Member>& UILogin::members() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. In each row the text is the member's name without its m_p_ prefix. The compiler
    // checks the member pointer but not the text: a misspelt name still builds and simply matches
    // no node of the right name. Two rows swapped by mistake would also build when the text and
    // pointer no longer belong together, so change both halves of a row at once.
    static const std::vector<Member> rows = {
        loginMember<&UILogin::m_p_blacktop>("blacktop"),
        loginMember<&UILogin::m_p_blackfloor>("blackfloor"),
        loginMember<&UILogin::m_p_UILoginLogo01>("UILoginLogo01"),
        loginMember<&UILogin::m_p_UILoginLogoNode01>("UILoginLogoNode01"),
        loginMember<&UILogin::m_p_UILoginLogo02>("UILoginLogo02"),
        loginMember<&UILogin::m_p_UILoginLogoNode02>("UILoginLogoNode02"),
        loginMember<&UILogin::m_p_LoginClientVersionLabelName>("LoginClientVersionLabelName"),
        loginMember<&UILogin::m_p_LoginClientVersionLabel>("LoginClientVersionLabel"),
        loginMember<&UILogin::m_p_LoginResourceVersionLabelName>("LoginResourceVersionLabelName"),
        loginMember<&UILogin::m_p_LoginResourceVersionLabel>("LoginResourceVersionLabel"),
        loginMember<&UILogin::m_p_AccountErrorTip>("AccountErrorTip"),
        loginMember<&UILogin::m_p_AccountErrorTip2>("AccountErrorTip2"),
        loginMember<&UILogin::m_p_LoginAccountInputbox1>("LoginAccountInputbox1"),
        loginMember<&UILogin::m_p_LoginAccountInputbox2>("LoginAccountInputbox2"),
        loginMember<&UILogin::m_p_LoginAccountBtn1>("LoginAccountBtn1"),
        loginMember<&UILogin::m_p_LoginAccountBtn4>("LoginAccountBtn4"),
        loginMember<&UILogin::m_p_LoginCoverBtn1>("LoginCoverBtn1"),
        loginMember<&UILogin::m_p_LoginCoverBtn2>("LoginCoverBtn2"),
        loginMember<&UILogin::m_p_LoginLocalLayer>("LoginLocalLayer"),
        loginMember<&UILogin::m_p_LoginLoginBox>("LoginLoginBox"),
        loginMember<&UILogin::m_p_LoginLoginBtn>("LoginLoginBtn"),
        loginMember<&UILogin::m_p_LoginEnterGameBtn>("LoginEnterGameBtn"),
        loginMember<&UILogin::m_p_LoginFirstLabel01>("LoginFirstLabel01"),
        loginMember<&UILogin::m_p_LoginName>("LoginName"),
        loginMember<&UILogin::m_p_LoginFirstLabel02>("LoginFirstLabel02"),
        loginMember<&UILogin::m_p_LoginLogoutBtn>("LoginLogoutBtn"),
        loginMember<&UILogin::m_p_LoginPlatformLayer>("LoginPlatformLayer"),
        loginMember<&UILogin::m_p_LoginAccountLayer>("LoginAccountLayer"),
        loginMember<&UILogin::m_p_LoginServerBackBtn>("LoginServerBackBtn"),
        loginMember<&UILogin::m_p_ScrollLoginServerList>("ScrollLoginServerList"),
        loginMember<&UILogin::m_p_LoginServerLastSelectImg>("LoginServerLastSelectImg"),
        loginMember<&UILogin::m_p_LoginServerRecommendImg>("LoginServerRecommendImg"),
        loginMember<&UILogin::m_p_LoginServerLastSelectNode>("LoginServerLastSelectNode"),
        loginMember<&UILogin::m_p_LoginServerRecommendBtn>("LoginServerRecommendBtn"),
        loginMember<&UILogin::m_p_LoginServerAreaBtn01>("LoginServerAreaBtn01"),
        loginMember<&UILogin::m_p_LoginServerAreaBtn02>("LoginServerAreaBtn02"),
        loginMember<&UILogin::m_p_LoginServerAreaBtn03>("LoginServerAreaBtn03"),
        loginMember<&UILogin::m_p_LoginServerEnterBtn>("LoginServerEnterBtn"),
        loginMember<&UILogin::m_p_LoginServerLayer>("LoginServerLayer"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn1>("LoginCreateRoleBtn1"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconJ>("LoginCreateRoleIconJ"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconJ2>("LoginCreateRoleIconJ2"),
        loginMember<&UILogin::m_p_LoginCreateRoleImageJ>("LoginCreateRoleImageJ"),
        loginMember<&UILogin::m_p_LoginCreateRoleWordJ>("LoginCreateRoleWordJ"),
        loginMember<&UILogin::m_p_CreateRoleLayerNodeJ>("CreateRoleLayerNodeJ"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn2>("LoginCreateRoleBtn2"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconM>("LoginCreateRoleIconM"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconM2>("LoginCreateRoleIconM2"),
        loginMember<&UILogin::m_p_LoginCreateRoleImageM>("LoginCreateRoleImageM"),
        loginMember<&UILogin::m_p_LoginCreateRoleWordM>("LoginCreateRoleWordM"),
        loginMember<&UILogin::m_p_CreateRoleLayerNodeM>("CreateRoleLayerNodeM"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn3>("LoginCreateRoleBtn3"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconT>("LoginCreateRoleIconT"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconT2>("LoginCreateRoleIconT2"),
        loginMember<&UILogin::m_p_LoginCreateRoleImageT>("LoginCreateRoleImageT"),
        loginMember<&UILogin::m_p_LoginCreateRoleWordT>("LoginCreateRoleWordT"),
        loginMember<&UILogin::m_p_CreateRoleLayerNodeT>("CreateRoleLayerNodeT"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn4>("LoginCreateRoleBtn4"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconY>("LoginCreateRoleIconY"),
        loginMember<&UILogin::m_p_LoginCreateRoleIconY2>("LoginCreateRoleIconY2"),
        loginMember<&UILogin::m_p_LoginCreateRoleImageY>("LoginCreateRoleImageY"),
        loginMember<&UILogin::m_p_LoginCreateRoleWordY>("LoginCreateRoleWordY"),
        loginMember<&UILogin::m_p_CreateRoleLayerNodeY>("CreateRoleLayerNodeY"),
        loginMember<&UILogin::m_p_LoginCreateRoleTable>("LoginCreateRoleTable"),
        loginMember<&UILogin::m_p_LoginCreateRoleAvatarJ>("LoginCreateRoleAvatarJ"),
        loginMember<&UILogin::m_p_LoginCreateRoleAvatarT>("LoginCreateRoleAvatarT"),
        loginMember<&UILogin::m_p_LoginCreateRoleAvatarY>("LoginCreateRoleAvatarY"),
        loginMember<&UILogin::m_p_LoginCreateRoleAvatarM>("LoginCreateRoleAvatarM"),
        loginMember<&UILogin::m_p_LoginCreateRoleInputbox>("LoginCreateRoleInputbox"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn7>("LoginCreateRoleBtn7"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn5>("LoginCreateRoleBtn5"),
        loginMember<&UILogin::m_p_LoginCreateRoleBtn6>("LoginCreateRoleBtn6"),
        loginMember<&UILogin::m_p_CreateRoleErrorTip>("CreateRoleErrorTip"),
        loginMember<&UILogin::m_p_CreateRoleLayer>("CreateRoleLayer"),
        loginMember<&UILogin::m_p_LoginChooseRoleTable>("LoginChooseRoleTable"),
        loginMember<&UILogin::m_p_LoginChooseRoleAvatarJ>("LoginChooseRoleAvatarJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleAvatarT>("LoginChooseRoleAvatarT"),
        loginMember<&UILogin::m_p_LoginChooseRoleAvatarY>("LoginChooseRoleAvatarY"),
        loginMember<&UILogin::m_p_LoginChooseRoleAvatarM>("LoginChooseRoleAvatarM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1Btn2>("LoginChooseRoleNode1Btn2"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1Btn1>("LoginChooseRoleNode1Btn1"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1LabelJ>("LoginChooseRoleNode1LabelJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1LabelM>("LoginChooseRoleNode1LabelM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1LabelT>("LoginChooseRoleNode1LabelT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1LabelY>("LoginChooseRoleNode1LabelY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1HeadJ>("LoginChooseRoleNode1HeadJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1HeadM>("LoginChooseRoleNode1HeadM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1HeadT>("LoginChooseRoleNode1HeadT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1HeadY>("LoginChooseRoleNode1HeadY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1Effect>("LoginChooseRoleNode1Effect"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1Name>("LoginChooseRoleNode1Name"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1Level>("LoginChooseRoleNode1Level"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode1>("LoginChooseRoleNode1"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2Btn2>("LoginChooseRoleNode2Btn2"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2Btn1>("LoginChooseRoleNode2Btn1"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2LabelJ>("LoginChooseRoleNode2LabelJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2LabelM>("LoginChooseRoleNode2LabelM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2LabelT>("LoginChooseRoleNode2LabelT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2LabelY>("LoginChooseRoleNode2LabelY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2HeadJ>("LoginChooseRoleNode2HeadJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2HeadM>("LoginChooseRoleNode2HeadM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2HeadT>("LoginChooseRoleNode2HeadT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2HeadY>("LoginChooseRoleNode2HeadY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2Effect>("LoginChooseRoleNode2Effect"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2Name>("LoginChooseRoleNode2Name"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2Level>("LoginChooseRoleNode2Level"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode2>("LoginChooseRoleNode2"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3Btn2>("LoginChooseRoleNode3Btn2"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3Btn1>("LoginChooseRoleNode3Btn1"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3LabelJ>("LoginChooseRoleNode3LabelJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3LabelM>("LoginChooseRoleNode3LabelM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3LabelT>("LoginChooseRoleNode3LabelT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3LabelY>("LoginChooseRoleNode3LabelY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3HeadJ>("LoginChooseRoleNode3HeadJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3HeadM>("LoginChooseRoleNode3HeadM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3HeadT>("LoginChooseRoleNode3HeadT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3HeadY>("LoginChooseRoleNode3HeadY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3Effect>("LoginChooseRoleNode3Effect"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3Name>("LoginChooseRoleNode3Name"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3Level>("LoginChooseRoleNode3Level"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode3>("LoginChooseRoleNode3"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4Btn2>("LoginChooseRoleNode4Btn2"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4Btn1>("LoginChooseRoleNode4Btn1"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4LabelJ>("LoginChooseRoleNode4LabelJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4LabelM>("LoginChooseRoleNode4LabelM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4LabelT>("LoginChooseRoleNode4LabelT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4LabelY>("LoginChooseRoleNode4LabelY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4HeadJ>("LoginChooseRoleNode4HeadJ"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4HeadM>("LoginChooseRoleNode4HeadM"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4HeadT>("LoginChooseRoleNode4HeadT"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4HeadY>("LoginChooseRoleNode4HeadY"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4Effect>("LoginChooseRoleNode4Effect"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4Name>("LoginChooseRoleNode4Name"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4Level>("LoginChooseRoleNode4Level"),
        loginMember<&UILogin::m_p_LoginChooseRoleNode4>("LoginChooseRoleNode4"),
        loginMember<&UILogin::m_p_LoginChooseRoleBtn1>("LoginChooseRoleBtn1"),
        loginMember<&UILogin::m_p_LoginChooseRoleBtn2>("LoginChooseRoleBtn2"),
        loginMember<&UILogin::m_p_LoginChooseRoleBtn3>("LoginChooseRoleBtn3"),
        loginMember<&UILogin::m_p_ChooseRoleLayer>("ChooseRoleLayer"),
        loginMember<&UILogin::m_p_DeleteRoleDlg>("DeleteRoleDlg"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerBtn1>("LoginPlatformZelqLayerBtn1"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerBtn2>("LoginPlatformZelqLayerBtn2"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerLabel01>("LoginPlatformZelqLayerLabel01"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerName>("LoginPlatformZelqLayerName"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerLabel02>("LoginPlatformZelqLayerLabel02"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayerLogoutBtn>("LoginPlatformZelqLayerLogoutBtn"),
        loginMember<&UILogin::m_p_LoginPlatformZelqLayer>("LoginPlatformZelqLayer"),
    };
    return rows;
}

// Gives the layout loader its view of members(). Nothing is listed here by hand, so the two tables
// cannot drift apart; a new node needs a row in members() only.
const UILayoutMembers<UILogin>& UILogin::layoutMembers() {
    // The lambda runs once, on the first call, and its result is kept, so later layouts reuse the
    // finished table. Calling members() inside it also makes sure that the source table is built
    // first.
    static const UILayoutMembers<UILogin> rows = [] {
        UILayoutMembers<UILogin> out;
        // The order of the rows is kept. The read function is left out, because only getMember
        // uses it.
        for (const Member& m : members())
            out.push_back({m.name, m.assign, m.bound});
        return out;
    }();
    return rows;
}

// Pairs each button's node name with the function of this class that handles its press. The node
// names here also appear in members(), so a button is both held as a member and wired to a
// handler. A new button needs a row in each table and a matching line in the forwarding list at
// the end, with a handler of the same name in the login controller. Rows written out in full are
// for the buttons whose handler name is not simply built from the node name, for example
// LoginLoginBtn, which goes to onClickButtonCallBack_LoginBtn.
const UILayoutButtons<UILogin>& UILogin::layoutButtons() {
    // Three buttons' handlers drop the "Login" of their node names.
    static const UILayoutButtons<UILogin> rows = {
        UI_BUTTON(UILogin, LoginAccountBtn1),
        UI_BUTTON(UILogin, LoginAccountBtn4),
        UI_BUTTON(UILogin, LoginCoverBtn1),
        UI_BUTTON(UILogin, LoginCoverBtn2),
        {"LoginLoginBtn", &UILogin::onClickButtonCallBack_LoginBtn},
        {"LoginEnterGameBtn", &UILogin::onClickButtonCallBack_EnterGameBtn},
        {"LoginLogoutBtn", &UILogin::onClickButtonCallBack_LogoutBtn},
        UI_BUTTON(UILogin, LoginServerBackBtn),
        UI_BUTTON(UILogin, LoginServerRecommendBtn),
        UI_BUTTON(UILogin, LoginServerAreaBtn01),
        UI_BUTTON(UILogin, LoginServerAreaBtn02),
        UI_BUTTON(UILogin, LoginServerAreaBtn03),
        UI_BUTTON(UILogin, LoginServerEnterBtn),
        UI_BUTTON(UILogin, LoginCreateRoleBtn1),
        UI_BUTTON(UILogin, LoginCreateRoleBtn2),
        UI_BUTTON(UILogin, LoginCreateRoleBtn3),
        UI_BUTTON(UILogin, LoginCreateRoleBtn4),
        UI_BUTTON(UILogin, LoginCreateRoleBtn5),
        UI_BUTTON(UILogin, LoginCreateRoleBtn6),
        UI_BUTTON(UILogin, LoginCreateRoleBtn7),
        UI_BUTTON(UILogin, LoginChooseRoleNode1Btn1),
        UI_BUTTON(UILogin, LoginChooseRoleNode1Btn2),
        UI_BUTTON(UILogin, LoginChooseRoleNode2Btn1),
        UI_BUTTON(UILogin, LoginChooseRoleNode2Btn2),
        UI_BUTTON(UILogin, LoginChooseRoleNode3Btn1),
        UI_BUTTON(UILogin, LoginChooseRoleNode3Btn2),
        UI_BUTTON(UILogin, LoginChooseRoleNode4Btn1),
        UI_BUTTON(UILogin, LoginChooseRoleNode4Btn2),
        UI_BUTTON(UILogin, LoginChooseRoleBtn1),
        UI_BUTTON(UILogin, LoginChooseRoleBtn2),
        UI_BUTTON(UILogin, LoginChooseRoleBtn3),
        UI_BUTTON(UILogin, LoginPlatformZelqLayerBtn1),
        UI_BUTTON(UILogin, LoginPlatformZelqLayerBtn2),
        UI_BUTTON(UILogin, LoginPlatformZelqLayerLogoutBtn),
    };
    return rows;
}

// Table callbacks read m_pLogic at the time of the call, so a controller set after loading still
// takes effect from then on.
void UILogin::setLoginLogic(LoginLogic* logic) {
    // Null is ignored, so an earlier controller stays in place. It also means that this setter
    // cannot detach a controller, only replace it with another one.
    if (logic)
        m_pLogic = logic;
}

// Looks a node up by its layout name, written as in members(), without the m_p_ prefix:
// "LoginServerLayer" finds m_p_LoginServerLayer, while "m_p_LoginServerLayer" finds nothing. The
// match is exact, including upper and lower case.
engine::Node* UILogin::getMember(const std::string& name) const {
    // Rows are compared one after another and the first match ends the search. The table has well
    // over a hundred rows, so code that needs a node often does better to keep the pointer than to
    // search on every frame.
    for (const Member& m : members())
        if (name == m.name)
            return m.read(*this);
    // Reached for a name that is in no row, so callers have to check the result before they use
    // it.
    return nullptr;
}

// Wires up the server list, which depends on its member having been bound by the time this is
// called. Neither parameter is needed, since the table is reached through the member.
void UILogin::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // A layout without this node leaves the member null, and the wiring is skipped. The other
    // tables among the members are not given a data source or delegate here.
    if (CustomTableView* table = m_p_ScrollLoginServerList.get()) {
        // As the data source, this object answers for the cell size, the cell count and the cells.
        // As the delegate, it hears of touches and highlights. Both roles end in the same
        // controller, so the rows shown and the reactions to them come from one place.
        table->setDataSource(this);
        table->setDelegate(this);
        // Cells are laid out from the top, so index 0 is the first row the player sees.
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    }
}

// The table is passed along unchanged, as in the other table callbacks, so the controller can see
// which table is asking. Without a controller a default-constructed size is returned.
engine::Size UILogin::cellSizeForTable(engine::TableView* table) {
    return m_pLogic ? m_pLogic->cellSizeForTable(table) : engine::Size();
}

// The index counts from 0 and is expected to be below the number that numberOfCellsInTableView
// reports. Null without a controller goes together with the count of 0 there: a table that has no
// rows has no reason to ask for a cell.
engine::TableViewCell* UILogin::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return m_pLogic ? m_pLogic->tableCellAtIndex(table, idx) : nullptr;
}

// Zero without a controller makes the list empty instead of failing. If this guard is changed, the
// ones for the size and the cell have to be changed with it, because a count above 0 would make
// the table ask for cells that cannot be supplied.
unsigned int UILogin::numberOfCellsInTableView(engine::TableView* table) {
    return m_pLogic ? m_pLogic->numberOfCellsInTableView(table) : 0;
}

// Scrolling and zooming need no reaction on this screen; the empty bodies only fill in the
// delegate's callbacks.
void UILogin::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void UILogin::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

// The controller decides what a touched row means. Nothing is remembered here, so a touch that
// arrives without a controller is lost and not repeated later.
void UILogin::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pLogic)
        m_pLogic->tableCellTouched(table, cell);
}

// Highlight and unhighlight are passed on as separate calls, so the controller has to undo in the
// second what it changed on the cell in the first.
void UILogin::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pLogic)
        m_pLogic->tableCellHighlight(table, cell);
}

void UILogin::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pLogic)
        m_pLogic->tableCellUnhighlight(table, cell);
}

// Puts the work off to the scheduler instead of doing it within this call. The scheduled function
// removes itself when it first runs, so one start leads to one update, and the dialog is not yet
// changed when this function returns.
void UILogin::startTouchPriority() {
    schedule(&UILogin::updateTouchPriority);
}

void UILogin::updateTouchPriority(float /*dt*/) {
    // Taken off the schedule first, and whether or not the dialog exists. Without this line the
    // function would run again on every tick and keep forcing the dialog's state. The elapsed time
    // is not used, because the work is done in a single run.
    unschedule(&UILogin::updateTouchPriority);
    // The dialog is a layout member and may be null, in which case the run only ends the schedule.
    // Calling startTouchPriority again later gives another single run.
    if (m_p_DeleteRoleDlg)
        m_p_DeleteRoleDlg->setIsClickAndVisible(true, true);
}

// Supplies the handlers that layoutButtons() points to, one line for each of its rows. The name
// given is the handler's part after onClickButtonCallBack_, not the node's, which is why LoginBtn,
// EnterGameBtn and LogoutBtn appear in their short form. A press on LoginServerEnterBtn, for
// instance, comes in here and goes on to the controller's function of the same name, which hands
// over the chosen server id. A row above without its line here leaves a handler without a body,
// which shows up as a link error and not while the game runs.
UI_FORWARD_BUTTON(UILogin, LoginAccountBtn1)
UI_FORWARD_BUTTON(UILogin, LoginAccountBtn4)
UI_FORWARD_BUTTON(UILogin, LoginCoverBtn1)
UI_FORWARD_BUTTON(UILogin, LoginCoverBtn2)
UI_FORWARD_BUTTON(UILogin, LoginBtn)
UI_FORWARD_BUTTON(UILogin, EnterGameBtn)
UI_FORWARD_BUTTON(UILogin, LogoutBtn)
UI_FORWARD_BUTTON(UILogin, LoginServerBackBtn)
UI_FORWARD_BUTTON(UILogin, LoginServerRecommendBtn)
UI_FORWARD_BUTTON(UILogin, LoginServerAreaBtn01)
UI_FORWARD_BUTTON(UILogin, LoginServerAreaBtn02)
UI_FORWARD_BUTTON(UILogin, LoginServerAreaBtn03)
UI_FORWARD_BUTTON(UILogin, LoginServerEnterBtn)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn1)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn2)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn3)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn4)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn5)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn6)
UI_FORWARD_BUTTON(UILogin, LoginCreateRoleBtn7)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode1Btn1)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode1Btn2)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode2Btn1)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode2Btn2)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode3Btn1)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode3Btn2)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode4Btn1)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleNode4Btn2)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleBtn1)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleBtn2)
UI_FORWARD_BUTTON(UILogin, LoginChooseRoleBtn3)
UI_FORWARD_BUTTON(UILogin, LoginPlatformZelqLayerBtn1)
UI_FORWARD_BUTTON(UILogin, LoginPlatformZelqLayerBtn2)
UI_FORWARD_BUTTON(UILogin, LoginPlatformZelqLayerLogoutBtn)
