#pragma once
// The contact lists' controller: the social window with its four tabs
// (friends, enemies, blacklist, recent contacts) fed by the server's lists,
// the per-player popups and their actions, and the stacked notices of
// players who added the own player as a friend. It is a reference-counted
// object (not a window logic) that also feeds and hears the four tables. The
// HUD makes it once, in logic slot 62.
#include <array>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "manager/ui/uimain/social/SearchPlayerRows.h"

namespace engine {
class Layer;
class LabelTTF;
class Node;
} // namespace engine
namespace Packets {
struct SearchPlayerList;
}
class CustomTableView;
class UISocial;
class UISocialfinefriends;
class UISearchPlayer;
class UIInquirePlayer;
class SocialBaseData;

class UISocialLogic : public engine::Ref,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 62;
    static constexpr int kTabCount = 4;
    static constexpr int kPopupCount = 8;
    static constexpr int kNoPopup = -1;
    // The child of a row that shows the offline time.
    static constexpr int kOfflineTimeTag = 13369345;
    static constexpr float kCellWidth = 700;
    static constexpr float kCellHeight = 60;

    // A new logic (not auto-released; the HUD registry owns it), listening
    // to the opening, list and notice events.
    static UISocialLogic* createSocialLogic();
    UISocialLogic();
    ~UISocialLogic() override;

    virtual int getCurrentPopup() const { return m_nCurrentPopup; }
    virtual void setCurrentPopup(int popup) { m_nCurrentPopup = popup; }
    virtual void OnReset();

    // ---- the tables ----
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;

    // ---- the window ----
    void changeSocialVisible(bool visible);
    void closeUI() { changeSocialVisible(false); }
    void init();
    void updateTableView(int tab);
    void setCurrentLayer(int tab);
    void initUISocialLayerShowBy(int tab);
    void showOnlyUISocialLayer(int tab);
    // Fill one row of a list (type 1 to 4) from the entry at that position.
    void updateFriendList(engine::Node* row, unsigned int index, int type);
    void updateEnemyList(engine::Node* row, unsigned int index, int type);
    void updateBlackList(engine::Node* row, unsigned int index, int type);
    void updateRecentContactsList(engine::Node* row, unsigned int index, int type);
    void setOfflineTime(int seconds, engine::LabelTTF* label, engine::Node* row);
    void setSelectedPlayerButton(engine::Control* button);
    void setSelectedLeftSwitchButton(engine::Control* button);
    void showOnlyUISocialPopupNode(int index, const engine::Point& point);
    void closeAllUISocialPopupNode();

    // ---- notices of being added as a friend ----
    void createBeAddFriend(int roleId);
    // Removes the newest notice.
    void releaseBeAddFriend();
    // Removes that notice and its entry.
    void releaseBeAddFriend(UISocialfinefriends* notice);

    // ---- the player search (mode 0 adds friends, 8 blacklists) ----
    static constexpr int kSearchFriends = 0;
    static constexpr int kSearchBlacklist = 8;
    // The item the scouting request costs.
    static constexpr int kScoutItem = 1014;
    // Opens (or shows again) or closes the search window; closing keeps the
    // page and the mode.
    void changeSocialSearchVisible(bool visible);
    // One page of results, while the window is open.
    void updateSearchPlayerList(const Packets::SearchPlayerList& list);
    void setSelectedSearchPlayerButton(engine::Control* button);
    void onClickButtonCallBack_SearchPlayerSearchBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerAddBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerAddBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerCheckBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerSearchUpBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SearchPlayerSearchDownBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollSearchPlayerBtn1(engine::Ref* sender, engine::ControlEvent event);

    // ---- the scouting popup of an online enemy ----
    void changeSocialInquireVisible(bool visible);
    // The answer, while the popup is open.
    void showInquireFound(const std::string& mapName, int x, int y);
    void showInquireRefused(const std::string& text);
    void onClickButtonCallBack_InquirePlayerAddBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InquirePlayerBuyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InquirePlayerCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int onEvent(Events::EventInfo& info);

    // ---- the window's buttons ----
    void onClickButtonCallBack_SocialCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialBtn11(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialBtn12(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialBtn13(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialBtn14(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialAddFriendsBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialBadGuyBtn(engine::Ref* sender, engine::ControlEvent event);
    // Every per-player popup button: the action of its name (see the source).
    void onPopupButton(const char* name, engine::Ref* sender);
    // A row's button, as a touch on its cell presses it.
    void onClickButtonCallBack_ScrollSocialBtn(engine::Ref* sender);

    // ---- a notice's buttons, acting on the notice's own player ----
    void onClickButtonCallBack_SocialFineFriendsLookUpBtn(UISocialfinefriends* notice);
    void onClickButtonCallBack_SocialFineFriendsAddAllBtn(UISocialfinefriends* notice);
    void onClickButtonCallBack_SocialFineFriendsCloseBtn(UISocialfinefriends* notice);

    // The delete confirmations' callbacks; each takes the role id the box carries.
    void onConfirmDeleteFriend(engine::Ref* roleId);
    void onConfirmDeleteEnemy(engine::Ref* roleId);

    UISocial* getUISocial() const { return m_pUISocial.get(); }
    int getCurrentTab() const { return m_nCurrentTab; }
    int getSelectedRoleId() const { return m_nSelectedRoleId; }
    const std::string& getSelectedName() const { return m_strSelectedName; }
    CustomTableView* getTable(int tab) const;
    const std::vector<int>& getNoticeIds() const { return m_noticeIds; }
    const std::vector<engine::RefPtr<UISocialfinefriends>>& getNotices() const { return m_notices; }
    int getSearchPage() const { return m_nSearchPage; }
    int getSearchSelectedId() const { return m_nSearchSelectedId; }
    UISearchPlayer* getUISearchPlayer() const { return m_pUISearchPlayer.get(); }
    UIInquirePlayer* getUIInquirePlayer() const { return m_pUIInquirePlayer.get(); }
    const SearchPlayerRows& getSearchRows() const { return m_searchRows; }

private:
    void selectTab(int tab, engine::Control* button);
    void askList(int tab);
    // The entry at a position of a list type's dictionary, or null.
    static SocialBaseData* entryAt(int type, unsigned int index);
    static SocialBaseData* entryOf(int type, int roleId);
    // The shared row steps: logic, tag, default colour, name and level; the
    // entry, or null when the row should stay as it is.
    SocialBaseData* beginRow(engine::Node* row, unsigned int index, int type, int tab);
    void paintRow(engine::Node* row, const engine::Colour3B& colour);
    // A row of a tab's list, by that list's columns.
    void fillRow(engine::Node* row, unsigned int index, int type, int tab);
    void loadSearchWindow();
    void sendSearch(int page, const std::string& name, int mode);
    // The count of the scouting item into the popup's slot.
    void showScoutItemCount();

    int m_nSelectedRoleId = 0;
    int m_nCurrentTab = -1;
    engine::Colour3B m_savedColour;
    engine::Colour3B m_defaultRowColour;
    bool m_bDefaultRowColour = false;
    std::string m_strSelectedName;
    int m_nCurrentPopup = kNoPopup;
    engine::RefPtr<UISocial> m_pUISocial;
    engine::RefPtr<UISearchPlayer> m_pUISearchPlayer;
    engine::RefPtr<UIInquirePlayer> m_pUIInquirePlayer;
    std::array<engine::Layer*, kTabCount> m_layers{};
    std::array<engine::Node*, kPopupCount> m_popups{};
    std::array<CustomTableView*, kTabCount> m_tables{};
    engine::RefPtr<engine::Control> m_pSelectedRowButton;
    engine::RefPtr<engine::Control> m_pSelectedTabButton;
    std::vector<int> m_noticeIds;
    std::vector<engine::RefPtr<UISocialfinefriends>> m_notices;
    SearchPlayerRows m_searchRows;
    int m_nSearchPage = 1;
    int m_nSearchSelectedId = 0;
};
