// The team controller's member popup actions and its add-member search.
#include <cstring>
#include <string>

#include "Packets/BaiTanPacket/TOS/CGTanWeiPlayerList.h"
#include "Packets/Social/SocialRecords.h"
#include "Packets/Social/TOS/CGSearchPlayers.h"
#include "Packets/Team/TOS/CGInviteTeam.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Team/UITeamPopup.h"
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"
#include "manager/ui/uimain/social/PlayerActions.h"

namespace {

// Source tag the catch blocks hand to MyAssert together with the line and function name.
constexpr const char* kSource = "Classes/manager/ui/uimain/Team/TeamSearch";
// The search kind of the team's add-member search.
constexpr int kTeamSearch = 2;
// A result list this long counts as a full page, so there may be another one after it. With 5 rows
// the down button is enabled, with 4 it is disabled.
constexpr std::size_t kPageRows = 5;

// Showing the chat window needs both the HUD and its main logic. The whisper call is made even
// when either is missing.
void chat(int player, const std::string& name) {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->showUIChat();
    playeractions::whisper(player, name);
}
void guild(int player, const std::string&) {
    playeractions::inviteToGuild(player);
}
void view(int player, const std::string&) {
    playeractions::viewPlayer(player);
}
// Builds and sends its packet here instead of going through playeractions; the picked player is
// sent as the stall's owner.
void stall(int player, const std::string&) {
    Packets::CGTanWeiPlayerList message;
    message.m_nOwnerID = player;
    SocketOutputStream::SendPacket(&message);
}
void befriend(int player, const std::string&) {
    playeractions::befriend(player);
}
void trade(int player, const std::string&) {
    playeractions::askToTrade(player);
}
void practice(int player, const std::string&) {
    playeractions::askToMeditate(player);
}
void team(int player, const std::string&) {
    playeractions::inviteToTeam(player);
}
void blacklist(int player, const std::string&) {
    playeractions::blacklist(player);
}
void marry(int player, const std::string&) {
    playeractions::propose(player);
}

// What a member popup button does with the picked nearby player.
struct TeamPopupAction {
    // Matched by exact, case-sensitive comparison with the name passed to onTeamPopupButton.
    const char* button;
    // May be null: the click is still logged and the two hide flags still apply.
    void (*act)(int player, const std::string& name);
    bool hidesPopup;
    bool hidesTeamWindow;
};

// Sending flowers belongs to the marriage windows; the button has no action here.
constexpr TeamPopupAction kTeamPopupActions[] = {
    {"TeamPopupBigClose", nullptr, true, false},          {"TeamPopupChatbtn", chat, true, false},
    {"TeamPopupInvitebtn", guild, true, false},           {"TeamPopupviewbtn", view, true, true},
    {"TeamPopupStallsbtn", stall, false, false},          {"TeamPopupfriendbtn", befriend, true, false},
    {"TeamPopupflowerbtn", nullptr, false, false},        {"TeamPopupTransactionbtn", trade, true, false},
    {"TeamPopupPracticebtn", practice, true, false},      {"TeamPopupbtn", team, true, false},
    {"TeamPopupPulltheblackbtn", blacklist, true, false}, {"TeamPopupMarrybtn", marry, true, false},
};

void enable(engine::Control* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

} // namespace

// Looks the button up in kTeamPopupActions and handles the first match: log, action, then hiding.
// "TeamPopupviewbtn", for example, calls view and then hides both the popup and the team window. A
// null or unlisted name falls through the loop without a log entry.
void TeamLogic::onTeamPopupButton(const char* name) {
    try {
        for (const TeamPopupAction& row : kTeamPopupActions) {
            // The null test has to come first, because strcmp on a null pointer is undefined.
            if (!name || std::strcmp(row.button, name) != 0)
                continue;
            engine::log("onClickButtonCallBack_%s", name);
            // The window may go while the action runs.
            engine::RefPtr<TeamLogic> self(this);
            // The name is passed by reference to a member, so the self reference above also keeps
            // that string alive during the call.
            if (row.act)
                row.act(m_nSelectedPlayerID, m_strSelectedPlayerName);
            // The window pointers are read after the action has run, so one that was cleared
            // meanwhile is skipped.
            if (row.hidesPopup && m_pTeamPopup)
                m_pTeamPopup->setIsClickAndVisible(false, false);
            if (row.hidesTeamWindow && m_pUITeam)
                m_pUITeam->setIsClickAndVisible(false, true);
            return;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onTeamPopupButton", "FALSE", "%s", "");
    }
}

// ---- the add-member search ----

void TeamLogic::onClickButtonCallBack_TeamTJCYBtn(engine::Ref*, engine::ControlEvent) {
    try {
        // An open search window blocks a second one. The team window is required because the
        // search window is attached to its own-team page.
        if (m_pSearchWindow || !m_pUITeam)
            return;
        // The cast gives null both when nothing was loaded and when the root node has another
        // type; either way no member has been touched yet.
        auto* window = dynamic_cast<UITeamSearchPlayer*>(
            CCBLoader::GetMe()->GetNode(UITeamSearchPlayer::kLayoutPath, nullptr));
        if (!window) {
            engine::logAt(engine::LogLevel::Warning, "team search layout %s did not load",
                          UITeamSearchPlayer::kLayoutPath);
            return;
        }
        // Must be set before setSearchTeamVisible(true), which returns early without a window and
        // so would send no first search.
        m_pSearchWindow = window;
        m_pSearchContainer = engine::Node::create();
        // The window's buttons reach this controller through this pointer.
        window->setTeamLogic(this);
        if (CustomScrollView* scroll = window->getScroll())
            scroll->setContainer(m_pSearchContainer.get());
        if (engine::Node* page = m_pUITeam->getMyTeamLayer())
            page->addChild(window);
        // Comes after addChild, so that there is a parent to centre in.
        window->centerToParentWindow();
        setSearchTeamVisible(true);
        SearchPlayerRows::setUpInputBox(window->getInputBox(), false);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_TeamTJCYBtn", "FALSE", "%s", "");
    }
}

// Shared by the search, page and opening paths. The page is narrowed to 16 bits for the packet,
// and the typed text is read afresh for each request.
void TeamLogic::sendSearch() {
    Packets::CGSearchPlayers message;
    message.m_nPage = static_cast<int16_t>(m_nSearchPage);
    message.m_strName =
        SearchPlayerRows::typedText(m_pSearchWindow ? m_pSearchWindow->getInputBox() : nullptr);
    message.m_nMode = kTeamSearch;
    SocketOutputStream::SendPacket(&message);
}

// Showing and hiding both go back to page 1, even when no window exists. Showing also sends the
// first search; hiding takes the window apart, so the next opening loads a new one.
void TeamLogic::setSearchTeamVisible(bool visible) {
    m_nSearchPage = 1;
    if (!m_pSearchWindow)
        return;
    if (visible) {
        m_pSearchWindow->setIsClickAndVisible(true, true);
        sendSearch();
        return;
    }
    // This local reference keeps the window alive until the function ends, although it leaves its
    // parent and the member is reset below.
    engine::RefPtr<UITeamSearchPlayer> window = m_pSearchWindow;
    if (CustomScrollView* scroll = window->getScroll())
        UIManager::getInstance()->removeUI(scroll, false);
    window->setIsClickAndVisible(false, true);
    window->removeFromParent();
    m_pSearchWindow.reset();
    m_pSearchContainer.reset();
    // The container has just been released, so null is passed here; refreshSearchPlayerList passes
    // the live container instead.
    m_searchRows.clear(nullptr);
}

// Replaces the shown rows with the received page, selects its first row and updates the buttons. A
// list that arrives after the search window has closed, or while the team window is hidden, is
// dropped.
void TeamLogic::refreshSearchPlayerList(const Packets::SearchPlayerList& list) {
    try {
        if (!IsUITeamVisible() || !m_pSearchWindow)
            return;
        CustomScrollView* scroll = m_pSearchWindow->getScroll();
        engine::Node* container = m_pSearchContainer.get();
        m_searchRows.clear(container);
        const std::size_t count = list.m_players.m_list.size();
        // An empty page has no row to select, so the old id is cleared and the add and check
        // buttons find nothing to act on.
        if (count == 0)
            setSearchSelectID(0);
        // The callback makes one row from its layout and returns null if that fails. The
        // controller is set before the row is handed over, so that its clicks have a target.
        CustomControlButton* first = m_searchRows.fill(scroll, container, list, [this]() -> SearchPlayerRow* {
            auto* row = dynamic_cast<UIScrollTeamSearchPlayer*>(
                CCBLoader::GetMe()->GetNode(UIScrollTeamSearchPlayer::kLayoutPath, nullptr));
            if (row)
                row->setTeamLogic(this);
            return row;
        });
        if (first)
            setSelectedSearchPlayerButton(first);
        SearchPlayerRows::finish(scroll, container, count);
        enable(m_pSearchWindow->getDownBtn(), count >= kPageRows);
        // Page 1 has no page before it; from page 2 on the player can go back.
        enable(m_pSearchWindow->getUpBtn(), m_nSearchPage >= 2);
        // Add and check are enabled even for an empty page; their handlers test the selected id
        // themselves.
        enable(m_pSearchWindow->getAddBtn(), true);
        enable(m_pSearchWindow->getCheckBtn(), true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshSearchPlayerList", "FALSE", "%s", "");
    }
}

// The button's tag carries the player id, which later goes to the invite and view actions. A null
// button or the one already selected changes nothing.
void TeamLogic::setSelectedSearchPlayerButton(engine::Control* button) {
    if (!button || button == m_searchRows.getSelected())
        return;
    setSearchSelectID(button->getTag());
    m_searchRows.select(button);
}

void TeamLogic::onClickButtonCallBack_ScrollSearchPlayerBtn1(engine::Ref* sender, engine::ControlEvent) {
    // A sender that is not a control becomes null here and is ignored by the callee.
    setSelectedSearchPlayerButton(dynamic_cast<engine::Control*>(sender));
}

void TeamLogic::onClickButtonCallBack_SearchPlayerSearchBtn(engine::Ref*, engine::ControlEvent) {
    sendSearch();
}

// There is no upper limit here; paging stops because refreshSearchPlayerList disables the button
// on a short page.
void TeamLogic::onClickButtonCallBack_SearchPlayerSearchDownBtn(engine::Ref*, engine::ControlEvent) {
    ++m_nSearchPage;
    sendSearch();
}

void TeamLogic::onClickButtonCallBack_SearchPlayerSearchUpBtn(engine::Ref*, engine::ControlEvent) {
    // Stays at 1 or above: page 3 becomes 2 and page 1 remains 1, and the request is sent in both
    // cases.
    m_nSearchPage = m_nSearchPage > 1 ? m_nSearchPage - 1 : 1;
    sendSearch();
}

void TeamLogic::onClickButtonCallBack_SearchPlayerAddBtn(engine::Ref*, engine::ControlEvent) {
    // Ids start at 1 here; 0 means nothing is selected.
    if (getSearchSelectID() >= 1)
        playeractions::inviteToTeam(getSearchSelectID());
}

void TeamLogic::onClickButtonCallBack_SearchPlayerCheckBtn(engine::Ref*, engine::ControlEvent) {
    if (getSearchSelectID() >= 1)
        playeractions::viewPlayer(getSearchSelectID());
}

void TeamLogic::onClickButtonCallBack_SearchPlayerCloseBtn(engine::Ref*, engine::ControlEvent) {
    setSearchTeamVisible(false);
}
