#pragma once
// The controller of the team window, made once by the HUD controller and
// handed out through UIMainLogic::getUITeamLogic (which runs init each time).
// It fills the window's three pages from the team store and the server's
// lists, remembers what the player picked, sends the team requests and
// answers the server's three questions through two-button boxes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Packets/Team/TeamRecords.h"
#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/social/SearchPlayerRows.h"

namespace Packets {
struct SearchPlayerList;
class GCteamPanelInfo;
} // namespace Packets
namespace engine {
class ControlButton;
class Node;
} // namespace engine
class UITeam;
class UITeamPopup;
class UITeamSearchPlayer;
class UIBaseLayer;
class UITeamRow;

// The team window's pages.
enum KTeamSubLayer { kTeamSubNone = 0, kTeamSubMyTeam = 1, kTeamSubOtherTeam = 2, kTeamSubOtherPlayer = 3 };

class TeamLogic : public UIBaseLogic {
public:
    // The two refresh buttons wait this long before asking.
    static constexpr float kRefreshDelay = 0.2f;
    // Column texts are cut to at most this many bytes.
    static constexpr std::size_t kColumnBytes = 63;
    static constexpr int kNoTeamText = 5131;
    static constexpr int kInvitedText = 542;
    static constexpr int kApplicantText = 2892;
    static constexpr int kLevelText = 425;
    static constexpr int kApplicationText = 541;
    static constexpr int kAskCaptainText = 540;

    // Auto-released, with the initial values and an empty search-row
    // dictionary; null when it cannot be made.
    static TeamLogic* createWithUITeam();
    TeamLogic();
    ~TeamLogic() override;
    // Builds the window, hidden, when there is none; true.
    virtual bool init();
    virtual int getSearchSelectID() { return m_nSearchSelectID; }
    virtual void setSearchSelectID(int id) { m_nSearchSelectID = id; }

    // Redraws the own-team page and the HUD's team rows.
    void refreshMyTeam();
    // The panel answer: the two switches, the own team, then the window shows.
    void refreshPanelInfo(Packets::GCteamPanelInfo* message);
    void refreshOtherTeamList(Packets::OtherTeamlist list);
    void refreshOtherPlayerList(Packets::OtherPlayerslist list);
    // One page of the add-member search, only while the team window is visible.
    void refreshSearchPlayerList(const Packets::SearchPlayerList& list);
    // Shows the search window and asks page 1, or closes it; the page is 1 again either way.
    void setSearchTeamVisible(bool visible);
    void setSelectedSearchPlayerButton(engine::Control* button);
    void onClickButtonCallBack_SearchPlayerSearchBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerAddBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerCheckBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerSearchUpBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerSearchDownBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollSearchPlayerBtn1(engine::Ref* sender, engine::ControlEvent event);
    // A member popup button by its node name: its action on the picked nearby player.
    void onTeamPopupButton(const char* name);
    bool IsUITeamVisible() const;

    // The three question boxes, shown by the team handlers.
    void showInvitedJoinTeam(int inviterID, const std::string& inviterName);
    void showIntentJoinTeam(int roleID, const std::string& name, int level);
    void showAskisCaptain();
    // The boxes' answers; each takes the object the box carries (an integer
    // id, or a boolean for the captaincy).
    void onCallback_AskisCaptain(engine::Ref* object);
    void onCallback_IntentJoinTeamAgree(engine::Ref* object);
    void onCallback_IntentJoinTeamDisAgree(engine::Ref* object);
    void onCallback_InvitedJoinTeamAgree(engine::Ref* object);
    void onCallback_InvitedJoinTeamDisAgree(engine::Ref* object);

    void replaceSubLayer(KTeamSubLayer page);
    void initMyTeam(bool inTeam, bool isCaptain);
    void setSelectedlabelSubButton(engine::ControlButton* button);
    void sendOtherTeam();
    void sendOtherPlayer();
    void setEditBoxText(const std::string& text);
    void clearData();
    void releaseUI();

    void onClickButtonCallBack_TeamCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MyTeamBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OtherTeamBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OtherPlayerBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeambtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeambtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeambtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeambtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Teambtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Teambtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeamZJBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamChangeTxtBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamTuiduiBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamTJCYBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamRMDZBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamPlayerQuitBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamApplicationBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamRefreshBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamInviteBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OtherplayerRefreshBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OtherTeam(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OtherPlayers(engine::Ref* sender, engine::ControlEvent event);

    UITeam* getUITeam() const { return m_pUITeam.get(); }
    UITeamPopup* getTeamPopup() const { return m_pTeamPopup.get(); }
    UITeamSearchPlayer* getSearchWindow() const { return m_pSearchWindow.get(); }
    int getSearchPage() const { return m_nSearchPage; }
    const SearchPlayerRows& getSearchRows() const { return m_searchRows; }
    KTeamSubLayer getCurrentSubLayer() const { return m_eSubLayer; }
    bool getAuto1() const { return m_bAuto1; }
    bool getAuto2() const { return m_bAuto2; }
    int getSelectedPlayerID() const { return m_nSelectedPlayerID; }
    const std::string& getSelectedPlayerName() const { return m_strSelectedPlayerName; }
    int getSelectedTeamID() const { return m_nSelectedTeamID; }
    int getSelectedMemberID() const { return m_nSelectedMemberID; }
    engine::ControlButton* getSelectedMemberButton() const { return m_pSelectedMemberBtn.get(); }

private:
    void CreateOtherTeamButtonData(int index, const Packets::OtherTeamlist::OtherTeam& team);
    void CreateOtherPlayersButtonData(int index, const Packets::OtherPlayerslist::OtherPlayer& player);
    // Loads a row into the list's container at its place from the top; null
    // when the row or the container is missing.
    UITeamRow* addListRow(const char* layout, engine::Node* container, int index);
    void selectRow(engine::RefPtr<engine::ControlButton>& selected, engine::Ref* sender, int& id);
    void finishList(engine::Node* list);
    void toggleSwitch(bool& state, int setting, int button);
    void delayed(void (TeamLogic::*send)());
    void sendSearch();

    engine::RefPtr<engine::ControlButton> m_pSelectedMemberBtn;
    engine::RefPtr<engine::ControlButton> m_pSelectedPlayerBtn;
    engine::RefPtr<engine::ControlButton> m_pSelectedTeamBtn;
    int m_nSearchSelectID = 0;
    KTeamSubLayer m_eSubLayer = kTeamSubNone;
    engine::RefPtr<UITeam> m_pUITeam;
    engine::RefPtr<UITeamPopup> m_pTeamPopup;
    bool m_bAuto1 = true;
    bool m_bAuto2 = true;
    engine::RefPtr<UITeamSearchPlayer> m_pSearchWindow;
    engine::RefPtr<engine::Node> m_pSearchContainer;
    int m_nSearchPage = 1;
    // The selected search button, the row labels and their default colour.
    SearchPlayerRows m_searchRows;
    int m_nSelectedPlayerID = 0;
    std::string m_strSelectedPlayerName;
    int m_nSelectedTeamID = -1;
    int m_nSelectedMemberID = 0;
};
