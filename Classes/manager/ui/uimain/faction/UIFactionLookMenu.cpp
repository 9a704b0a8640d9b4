/*
 * Runs the small menu that acts on one guild and its master. The open payload stores the guild id,
 * master id and master name, and the button handlers use them to send requests, open the guild
 * window or start a private chat. Most handlers pass their action to pressAndClose, so the menu
 * goes away after the choice, while the ally and hostility buttons are disabled and only log. An
 * id of -1 means there is no target, and the handlers check for it before acting.
 */
#include "manager/ui/uimain/faction/UIFactionLookMenu.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"

UI_LAYOUT_CREATE(UIFactionLookMenu)

namespace {
// Stored by resetAttr for both ids, and also what the player's guild id is compared with to see
// whether the player is in a guild.
constexpr int kNone = -1;
} // namespace

// ---- the window ----

UIFactionLookMenu::~UIFactionLookMenu() {
    leaveLogic();
}

const UILayoutMembers<UIFactionLookMenu>& UIFactionLookMenu::layoutMembers() {
    using W = UIFactionLookMenu;
    // Built on the first call and shared by all instances, which works because the rows name
    // members of the class and not of one object.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionLookMenuMasterBtn>("FactionLookMenuMasterBtn"),
        uiMember<&W::m_pFactionLookMenuFactionInfoBtn>("FactionLookMenuFactionInfoBtn"),
        uiMember<&W::m_pFactionLookMenuAddFriendBtn>("FactionLookMenuAddFriendBtn"),
        uiMember<&W::m_pFactionLookMenuChatBtn>("FactionLookMenuChatBtn"),
        uiMember<&W::m_pFactionLookMenuApplyJoinBtn>("FactionLookMenuApplyJoinBtn"),
        uiMember<&W::m_pFactionLookMenuAddAllyBtn>("FactionLookMenuAddAllyBtn"),
        uiMember<&W::m_pFactionLookMenuAddHostilityBtn>("FactionLookMenuAddHostilityBtn"),
        uiMember<&W::m_pFactionLookMenuClose>("FactionLookMenuClose"),
    };
    return rows;
}

const UILayoutButtons<UIFactionLookMenu>& UIFactionLookMenu::layoutButtons() {
    using W = UIFactionLookMenu;
    // Each button here also has a UI_FORWARD_BUTTON line below and a handler in the logic; a new
    // button needs all three.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionLookMenuMasterBtn),       UI_BUTTON(W, FactionLookMenuFactionInfoBtn),
        UI_BUTTON(W, FactionLookMenuAddFriendBtn),    UI_BUTTON(W, FactionLookMenuChatBtn),
        UI_BUTTON(W, FactionLookMenuApplyJoinBtn),    UI_BUTTON(W, FactionLookMenuAddAllyBtn),
        UI_BUTTON(W, FactionLookMenuAddHostilityBtn), UI_BUTTON(W, FactionLookMenuClose),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuMasterBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuFactionInfoBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuAddFriendBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuChatBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuApplyJoinBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuAddAllyBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuAddHostilityBtn)
UI_FORWARD_BUTTON(UIFactionLookMenu, FactionLookMenuClose)

void UIFactionLookMenu::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Switches off the two buttons whose handlers do nothing but log. The members are bound by the
    // time this runs, and one the layout lacks is null and skipped.
    for (CCSpriteButton* button :
         {m_pFactionLookMenuAddAllyBtn.get(), m_pFactionLookMenuAddHostilityBtn.get()})
        if (button)
            button->setEnabled(false);
}

// ---- the logic ----

UIFactionLookMenuLogic* UIFactionLookMenuLogic::create() {
    return make<UIFactionLookMenuLogic>();
}

// After this the id checks in the handlers fail, so a press without a fresh payload sends no
// request about the previous guild or master.
void UIFactionLookMenuLogic::resetAttr() {
    m_nFactionID = kNone;
    m_nMasterID = kNone;
    m_strMasterName.clear();
}

// The sender must put the guild id in nParam1[0], the master id in nParam1[1] and the name as a C
// string in pParam[2]. The name is copied, so the sender's buffer need not outlive the call.
void UIFactionLookMenuLogic::takeOpenPayload(const Events::EVENTPARAM& param) {
    m_nFactionID = param.nParam1[0];
    m_nMasterID = param.nParam1[1];
    const auto* name = static_cast<const char*>(param.pParam[2]);
    // Assigning a null pointer to a std::string is undefined, hence the early return. Clearing the
    // name keeps one from an earlier opening from being paired with the new master id; both ids
    // stay set, so the other buttons still work.
    if (!name) {
        MyAssert(kLogicSource, __LINE__, "onEvent", "pszMasterName", "");
        m_strMasterName.clear();
        return;
    }
    m_strMasterName = name;
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuMasterBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    pressAndClose("FactionLookMenuMasterBtn", [&] {
        if (m_nMasterID != kNone)
            FactionPacket::requestPlayerAttribute(m_nMasterID);
    });
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuFactionInfoBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    pressAndClose("FactionLookMenuFactionInfoBtn", [&] {
        // UIFactionLogic passes this value to showUI, where -1 would toggle the guild window
        // without asking for a profile, so no event is raised for it.
        if (m_nFactionID == kNone)
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = m_nFactionID;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTION_OPEN, &param);
    });
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuAddFriendBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    pressAndClose("FactionLookMenuAddFriendBtn", [&] {
        if (m_nMasterID != kNone)
            FactionPacket::requestFriendAdd(m_nMasterID);
    });
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuChatBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    // The master's id and name go before the menu forgets them.
    pressAndClose("FactionLookMenuChatBtn", [&] {
        // Without a master id no chat starts, but the menu still closes.
        if (m_nMasterID != kNone)
            faction_ui::chatPrivately(m_nMasterID, m_strMasterName);
    });
    // Stands outside the step, so the guild list is told to close even when there was no master to
    // chat with.
    Events::EventInterface::ExecuteCallbackEvent(kGuildListCloseEvent);
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuApplyJoinBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    pressAndClose("FactionLookMenuApplyJoinBtn", [&] {
        // The player's own guild is checked first: a player in guild 12 sees the text whatever the
        // menu shows. With no guild and the menu on 30, a request to join 30 is sent; with neither
        // id set, nothing happens.
        if (FactionTool::getPlayerFactionID() != kNone)
            faction_ui::showCentredText(kInGuildText);
        else if (m_nFactionID != kNone)
            FactionPacket::requestFactionApplyJoin2(m_nFactionID);
    });
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuAddAllyBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    // Does not go through pressAndClose, so the menu stays open and keeps its ids.
    faction_ui::logPress("FactionLookMenuAddAllyBtn");
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuAddHostilityBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    faction_ui::logPress("FactionLookMenuAddHostilityBtn");
}

void UIFactionLookMenuLogic::onClickButtonCallBack_FactionLookMenuClose(engine::Ref*, engine::ControlEvent) {
    // The step is empty because closing is all this button does.
    pressAndClose("FactionLookMenuClose", [] {});
}
