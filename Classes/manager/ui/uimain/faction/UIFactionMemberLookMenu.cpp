/*
 * Runs the pop-up menu on one guild member, both the window and its logic. Opening it copies the
 * member out of the event and enables the buttons that depend on the player's post; a press then
 * acts on that copy, either by sending a request or by raising an event that opens another window.
 * The button handlers hand their action to pressAndClose instead of closing the menu themselves. A
 * kick also makes the member list load afresh.
 */
#include "manager/ui/uimain/faction/UIFactionMemberLookMenu.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"

UI_LAYOUT_CREATE(UIFactionMemberLookMenu)

namespace {
constexpr int kNone = -1;

// Posts: 1 master, 2 deputy master, 3 elder, 4 law executor, 5 steward.
bool officerUpTo(int post, int lowest) {
    // A smaller number is a higher post, so lowest is the largest number still admitted: with 4,
    // posts 1 to 4 pass and 5 fails. The lower bound keeps out zero and negative values, which are
    // no officer's post.
    return post >= 1 && post <= lowest;
}
} // namespace

// ---- the window ----

UIFactionMemberLookMenu::~UIFactionMemberLookMenu() {
    leaveLogic();
}

const UILayoutMembers<UIFactionMemberLookMenu>& UIFactionMemberLookMenu::layoutMembers() {
    using W = UIFactionMemberLookMenu;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionMemberLookMenuPlayerInfoBtn>("FactionMemberLookMenuPlayerInfoBtn"),
        uiMember<&W::m_pFactionMemberLookMenuAddFriendBtn>("FactionMemberLookMenuAddFriendBtn"),
        uiMember<&W::m_pFactionMemberLookMenuChatBtn>("FactionMemberLookMenuChatBtn"),
        uiMember<&W::m_pFactionMemberLookMenuKickBtn>("FactionMemberLookMenuKickBtn"),
        uiMember<&W::m_pFactionMemberLookMenuChangePostBtn>("FactionMemberLookMenuChangePostBtn"),
        uiMember<&W::m_pFactionMemberLookMenuChangeTitleBtn>("FactionMemberLookMenuChangeTitleBtn"),
        uiMember<&W::m_pFactionMemberLookMenuCloseBtn>("FactionMemberLookMenuCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionMemberLookMenu>& UIFactionMemberLookMenu::layoutButtons() {
    using W = UIFactionMemberLookMenu;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionMemberLookMenuPlayerInfoBtn), UI_BUTTON(W, FactionMemberLookMenuAddFriendBtn),
        UI_BUTTON(W, FactionMemberLookMenuChatBtn),       UI_BUTTON(W, FactionMemberLookMenuKickBtn),
        UI_BUTTON(W, FactionMemberLookMenuChangePostBtn), UI_BUTTON(W, FactionMemberLookMenuChangeTitleBtn),
        UI_BUTTON(W, FactionMemberLookMenuCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuPlayerInfoBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuAddFriendBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuChatBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuKickBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuChangePostBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuChangeTitleBtn)
UI_FORWARD_BUTTON(UIFactionMemberLookMenu, FactionMemberLookMenuCloseBtn)

void UIFactionMemberLookMenu::setButtonState(bool ownFaction, int post) {
    // Each button is paired with the last post that may use it. A steward (5) may kick but not
    // change posts or titles, while a law executor (4) may do all three. In another guild the
    // three stay disabled whatever the post.
    const struct {
        CCSpriteButton* button;
        int lowest;
    } rows[] = {{m_pFactionMemberLookMenuKickBtn.get(), 5},
                {m_pFactionMemberLookMenuChangePostBtn.get(), 4},
                {m_pFactionMemberLookMenuChangeTitleBtn.get(), 4}};
    for (const auto& row : rows)
        if (row.button)
            row.button->setEnabled(ownFaction && officerUpTo(post, row.lowest));
}

// ---- the logic ----

UIFactionMemberLookMenuLogic* UIFactionMemberLookMenuLogic::create() {
    return make<UIFactionMemberLookMenuLogic>();
}

void UIFactionMemberLookMenuLogic::resetAttr() {
    // The id and the copy are set and cleared together. Handlers that need just the id test it
    // against kNone; those that need more test the copy.
    m_nPlayerID = kNone;
    m_member.reset();
}

void UIFactionMemberLookMenuLogic::takeOpenPayload(const Events::EVENTPARAM& param) {
    if (const auto* member = static_cast<const FactionPlayer*>(param.pParam[0])) {
        // A copy is needed because the event points at the touched row's own member, which lasts
        // no longer than the row, and the list may reuse that row while the menu is open.
        m_member = *member;
        m_nPlayerID = member->m_nPlayerID;
    } else {
        MyAssert(kLogicSource, __LINE__, "onEvent", "pFactionPlayer", "");
    }
    // nParam1[1] tells whether the list showed the own guild; nParam1[2] is the post of the player
    // using the menu, not the post of the member it is about.
    updateButtonState(param.nParam1[1] != 0, param.nParam1[2]);
}

void UIFactionMemberLookMenuLogic::updateButtonState(bool ownFaction, int post) {
    if (m_pView)
        m_pView->setButtonState(ownFaction, post);
}

// Gives a pointer to the logic's own copy, good until resetAttr clears it or the next open event
// overwrites it. The function argument names the calling handler in the report.
FactionPlayer* UIFactionMemberLookMenuLogic::memberOrReport(const char* function) {
    if (!m_member)
        MyAssert(kLogicSource, __LINE__, function, "m_pFactionPlayer", "");
    return m_member ? &*m_member : nullptr;
}

// m_member must be set, as it is dereferenced unchecked; the callers make sure through
// memberOrReport. The event carries the address of the logic's copy, so it must not be used after
// the next resetAttr.
void UIFactionMemberLookMenuLogic::raiseWithMember(int eventId) {
    Events::EVENTPARAM param(&*m_member);
    Events::EventInterface::ExecuteCallbackEvent(eventId, &param);
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuPlayerInfoBtn(
    engine::Ref*, engine::ControlEvent) {
    pressAndClose("FactionMemberLookMenuPlayerInfoBtn", [&] {
        // The id is still -1 if no member came with the open event, and that must not be sent as a
        // player id.
        if (m_nPlayerID != kNone)
            FactionPacket::requestPlayerAttribute(m_nPlayerID);
    });
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuAddFriendBtn(
    engine::Ref*, engine::ControlEvent) {
    pressAndClose("FactionMemberLookMenuAddFriendBtn", [&] {
        if (m_nPlayerID != kNone)
            FactionPacket::requestFriendAdd(m_nPlayerID);
    });
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuChatBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    pressAndClose("FactionMemberLookMenuChatBtn", [&] {
        // Chatting needs the name as well as the id, so it takes the whole copy and not
        // m_nPlayerID alone.
        if (const FactionPlayer* member =
                memberOrReport("onClickButtonCallBack_FactionMemberLookMenuChatBtn"))
            faction_ui::chatPrivately(member->m_nPlayerID, member->m_strPlayerName);
    });
    // This stands outside the action, so the member list closes even when there was no member to
    // chat with.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONMEMBERLIST_CLOSE);
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuKickBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    // At once, without a confirmation; the refresh goes after the kick on the
    // same connection, so the page it brings no longer holds the member.
    pressAndClose("FactionMemberLookMenuKickBtn", [&] {
        // Returns from the action alone; pressAndClose still carries on with the press.
        if (m_nPlayerID == kNone)
            return;
        FactionPacket::requestFactionKick(m_nPlayerID);
        // The list drops its stored pages on this event and starts again from page 1, instead of
        // removing the one row.
        Events::EventInterface::ExecuteCallbackEvent(kMemberListRefreshEvent);
    });
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuChangePostBtn(
    engine::Ref*, engine::ControlEvent) {
    pressAndClose("FactionMemberLookMenuChangePostBtn", [&] {
        if (!memberOrReport("onClickButtonCallBack_FactionMemberLookMenuChangePostBtn"))
            return;
        raiseWithMember(Events::CE_UI_FACTIONCHANGEPOST_OPEN);
        Events::EventInterface::ExecuteCallbackEvent(kMemberListRefreshEvent);
    });
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuChangeTitleBtn(
    engine::Ref*, engine::ControlEvent) {
    pressAndClose("FactionMemberLookMenuChangeTitleBtn", [&] {
        // The check must come first, since raiseWithMember reads the copy without testing it. With
        // no member, the press is reported and no title window opens.
        if (memberOrReport("onClickButtonCallBack_FactionMemberLookMenuChangeTitleBtn"))
            raiseWithMember(Events::CE_UI_FACTIONCHANGETITLE_OPEN);
    });
}

void UIFactionMemberLookMenuLogic::onClickButtonCallBack_FactionMemberLookMenuCloseBtn(engine::Ref*,
                                                                                       engine::ControlEvent) {
    // The action is empty because the closing done by pressAndClose is all this button is for.
    pressAndClose("FactionMemberLookMenuCloseBtn", [] {});
}
