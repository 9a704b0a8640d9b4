/*
 * Ties the whisper windows to their layouts, fills them with contact and friend data, and passes
 * presses on to the shared logic. A contact button does more than forward: it lets the logic
 * handle the press, marks itself selected, and asks for its dialogue if it was not already the
 * selected one. A friend row lets the logic react first and then announces the chosen friend
 * through event 436. Both keep their own copy of the person's id and name, taken in initData, so
 * initData has to run before a press means anything.
 */
#include "manager/ui/uimain/uichat/UIChatWhisper.h"

#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/uichat/UIChatWhisperLogic.h"

UI_LAYOUT_CREATE(UIChatWhisper)
UI_LAYOUT_CREATE(UIChatWhisperLeftBtn)
UI_LAYOUT_CREATE(UIChatSelectfriends)
UI_LAYOUT_CREATE(UIChatSelectfriendsList)

namespace {

// Raised by a friend row with the id in slot 1, the name in slot 2, the level in slot 3 and the
// school in slot 4.
constexpr int kPersonChosen = 436;

// Sixteen bytes hold any 32-bit level: the longest, -2147483648, takes 11 characters and the
// terminator.
std::string levelText(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", level);
    return text;
}

} // namespace

// --- UIChatWhisper ---

const UILayoutMembers<UIChatWhisper>& UIChatWhisper::layoutMembers() {
    using W = UIChatWhisper;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pCloseButton>("UIChatWhisperCloseButton"),
        uiMember<&W::m_pInsertButton>("UIChatWhisperInsertButton"),
        uiMember<&W::m_pSendButton>("UIChatWhisperSendButton"),
        uiMember<&W::m_pLeftView>("UIChatWhisperLeftScrollView"),
        uiMember<&W::m_pDialogueView>("UIChatWhisperScrollView"),
        uiMember<&W::m_pSearchButton>("UIChatWhisperButton001"),
        uiMember<&W::m_pFriendsButton>("UIChatWhisperButton002"),
        uiMember<&W::m_pNameLabel>("UIChatWhisperPlayerName01"),
        uiMember<&W::m_pNameBox>("UIChatWhisperTextBox01"),
        uiMember<&W::m_pTextBox>("UIChatWhisperTextBox02"),
        uiMember<&W::m_pLeftNode>("UIChatWhisperLeftNode"),
        uiMember<&W::m_pDialogueNode>("UIChatWhisperNode01"),
    };
    return rows;
}

const UILayoutButtons<UIChatWhisper>& UIChatWhisper::layoutButtons() {
    using W = UIChatWhisper;
    // The layout names the first three selectors without a colon.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIChatWhisperCloseButton, "onClickUIChatWhisperCloseButton"),
        UI_BUTTON_SELECTOR(W, UIChatWhisperInsertButton, "onClickUIChatWhisperInsertButton"),
        UI_BUTTON_SELECTOR(W, UIChatWhisperSendButton, "onClickUIChatWhisperSendButton"),
        UI_BUTTON(W, UIChatWhisperButton001),
        UI_BUTTON(W, UIChatWhisperButton002),
    };
    return rows;
}

// Each node is tested on its own, so a layout that lacks one of them still gets the others set up.
void UIChatWhisper::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (m_pNameBox)
        m_pNameBox->initString(kNameMax, "");
    if (m_pTextBox) {
        m_pTextBox->initString(kTextMax, "");
        m_pTextBox->setTextAlignment(engine::kTextAlignmentLeft);
    }
    if (m_pDialogueNode)
        m_pDialogueNode->setVisible(false);
}

// Goes through holdLogic instead of setting the pointer as the other three classes do, because
// this window is the one that keeps the logic alive.
void UIChatWhisper::setUIChatWhisperLogic(UIChatWhisperLogic* logic) {
    if (logic)
        holdLogic(logic);
}

UI_FORWARD_BUTTON(UIChatWhisper, UIChatWhisperCloseButton)
UI_FORWARD_BUTTON(UIChatWhisper, UIChatWhisperInsertButton)
UI_FORWARD_BUTTON(UIChatWhisper, UIChatWhisperSendButton)
UI_FORWARD_BUTTON(UIChatWhisper, UIChatWhisperButton001)
UI_FORWARD_BUTTON(UIChatWhisper, UIChatWhisperButton002)

// --- UIChatWhisperLeftBtn ---

const UILayoutMembers<UIChatWhisperLeftBtn>& UIChatWhisperLeftBtn::layoutMembers() {
    using W = UIChatWhisperLeftBtn;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pMainButton>("UIChatWhisperLeftBtn01"),
        uiMember<&W::m_pCloseButton>("UIChatWhisperLeftBtnClose"),
        uiMember<&W::m_pNameLabel>("UIChatWhisperLeftBtnPlayerID"),
        uiMember<&W::m_pSchoolLabel>("UIChatWhisperLeftBtnTxt01"),
        uiMember<&W::m_pLevelLabel>("UIChatWhisperLeftBtnTxt02"),
    };
    return rows;
}

const UILayoutButtons<UIChatWhisperLeftBtn>& UIChatWhisperLeftBtn::layoutButtons() {
    using W = UIChatWhisperLeftBtn;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIChatWhisperLeftBtn01),
                                            UI_BUTTON(W, UIChatWhisperLeftBtnClose)};
    return rows;
}

// The id and name are stored as well as shown, because select and the close press hand them to the
// logic later. Level and school are only shown.
void UIChatWhisperLeftBtn::initData(int roleId, const std::string& name, int level, int school) {
    m_nPlayerID = roleId;
    m_strPlayerName = name;
    uiset::text(m_pNameLabel.get(), name);
    uiset::text(m_pLevelLabel.get(), levelText(level));
    uiset::text(m_pSchoolLabel.get(), Utils::getFactionName(school));
}

// There is no selected flag: the close button's visibility is the state, and isSelected reads it
// back. Hiding or showing that button elsewhere would therefore change the selection.
void UIChatWhisperLeftBtn::setSelected(bool selected) {
    if (m_pCloseButton)
        m_pCloseButton->setVisible(selected);
    if (m_pMainButton)
        m_pMainButton->setEnabled(!selected);
}

// Without a close button this is false even after setSelected(true), so select would then refresh
// the dialogue on every call.
bool UIChatWhisperLeftBtn::isSelected() const {
    return m_pCloseButton && m_pCloseButton->isVisible();
}

void UIChatWhisperLeftBtn::select() {
    // Read before the logic is called, since that call deselects every contact, this one included.
    // Taken later, the answer would be false even for the contact already open, and its dialogue
    // would be refreshed again.
    const bool wasSelected = isSelected();
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIChatWhisperLeftBtn01(this, engine::kControlEventTouchUpInside);
    // Has to follow the logic's call, which would otherwise clear the selection just made.
    setSelected(true);
    if (!wasSelected && m_pLogic)
        m_pLogic->refreshChatView(m_nPlayerID, m_strPlayerName);
}

// Ignores the sender and event so that a press and a direct call to select do exactly the same.
void UIChatWhisperLeftBtn::onClickButtonCallBack_UIChatWhisperLeftBtn01(engine::Ref*, engine::ControlEvent) {
    select();
}

void UIChatWhisperLeftBtn::onClickButtonCallBack_UIChatWhisperLeftBtnClose(engine::Ref* sender,
                                                                           engine::ControlEvent event) {
    if (!m_pLogic)
        return;
    m_pLogic->onClickButtonCallBack_UIChatWhisperLeftBtnClose(sender, event);
    // Kept as the last step: nothing of this button is used after closeLeftbtn, which takes both
    // the button and its contact's id.
    m_pLogic->closeLeftbtn(this, m_nPlayerID);
}

// --- UIChatSelectfriends ---

const UILayoutMembers<UIChatSelectfriends>& UIChatSelectfriends::layoutMembers() {
    using W = UIChatSelectfriends;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pCloseButton>("UIChatSelectfriendsCloseBtn"),
        uiMember<&W::m_pScrollView>("UIChatSelectfriendsScrollView"),
    };
    return rows;
}

const UILayoutButtons<UIChatSelectfriends>& UIChatSelectfriends::layoutButtons() {
    static const UILayoutButtons<UIChatSelectfriends> rows = {
        UI_BUTTON(UIChatSelectfriends, UIChatSelectfriendsCloseBtn)};
    return rows;
}

// The container starts at the size of the visible area and empty; rows are added to it elsewhere.
// Without a scroll view there is nothing to prepare.
void UIChatSelectfriends::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (!m_pScrollView)
        return;
    engine::Layer* rows = engine::Layer::create();
    rows->setContentSize(m_pScrollView->getViewSize());
    m_pScrollView->setContainer(rows);
}

UI_FORWARD_BUTTON(UIChatSelectfriends, UIChatSelectfriendsCloseBtn)

// --- UIChatSelectfriendsList ---

const UILayoutMembers<UIChatSelectfriendsList>& UIChatSelectfriendsList::layoutMembers() {
    using W = UIChatSelectfriendsList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNameLabel>("UIChatSelectfriendsListTxt01"),
        uiMember<&W::m_pSchoolLabel>("UIChatSelectfriendsListTxt02"),
        uiMember<&W::m_pLevelLabel>("UIChatSelectfriendsListTxt03"),
        uiMember<&W::m_pButton>("UIChatSelectfriendsListBtn"),
    };
    return rows;
}

const UILayoutButtons<UIChatSelectfriendsList>& UIChatSelectfriendsList::layoutButtons() {
    static const UILayoutButtons<UIChatSelectfriendsList> rows = {
        UI_BUTTON(UIChatSelectfriendsList, UIChatSelectfriendsListBtn)};
    return rows;
}

// Copies the four values, so the row does not depend on the person passed in once this returns. A
// press later sends these copies, not the label texts.
void UIChatSelectfriendsList::initData(const ChatFriendList::ChatFriendData& person) {
    m_nPlayerID = person.m_nRoleID;
    m_strPlayerName = person.m_strName;
    m_nLevel = person.m_nLevel;
    m_nSchool = person.m_nSchool;
    uiset::text(m_pNameLabel.get(), m_strPlayerName);
    uiset::text(m_pLevelLabel.get(), levelText(m_nLevel));
    uiset::text(m_pSchoolLabel.get(), Utils::getFactionName(m_nSchool));
}

void UIChatSelectfriendsList::onClickButtonCallBack_UIChatSelectfriendsListBtn(engine::Ref* sender,
                                                                               engine::ControlEvent event) {
    // Closing the chooser lets this row go at the end of the frame; the
    // friend is copied first all the same.
    Events::EVENTPARAM param;
    // The slot number is shared between the two arrays: numbers go into nParam1 and the name, as
    // an object, into pParam, so slot 2 of nParam1 is left alone.
    param.nParam1[1] = m_nPlayerID;
    param.pParam[2] = engine::String::create(m_strPlayerName);
    param.nParam1[3] = m_nLevel;
    param.nParam1[4] = m_nSchool;
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIChatSelectfriendsListBtn(sender, event);
    // Sent even when no logic is set. The parameter block lives on this function's stack, so a
    // listener must copy what it wants to keep.
    Events::EventInterface::ExecuteCallbackEvent(kPersonChosen, &param);
}
