#pragma once
// Searching players by name to invite into the guild: the results come page
// by page, five players a page, each page asked as one of its rows is first
// drawn; the selected player is invited or their details asked. The window
// is the table's data source and delegate and hands every question and
// touch to its logic.
#include <map>
#include <set>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

// One result: name, level and job; the selection shows on its background.
class UIScrollFactionSearchPlayer : public UILayoutWindow<UIScrollFactionSearchPlayer> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionSearchPlayer.ccbi";

    UI_LAYOUT_CREATOR(UIScrollFactionSearchPlayer)
    static const UILayoutMembers<UIScrollFactionSearchPlayer>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionSearchPlayer>& layoutButtons();

    // Empty texts, no player, not highlighted.
    void clearAttr();
    // The player's name, level and job name; the row becomes valid.
    void setPlayer(const FactionSearchPlayer& player);
    // The background's highlight and the row's zoom.
    void setHighlight(bool highlighted);

    bool isValidUI() const { return m_bValid; }
    bool isHighlighted() const { return m_bHighlight; }
    int getPlayerID() const { return m_nPlayerID; }
    engine::LabelTTF* getNameLabel() const { return m_pSFSPPlayerName.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pSFSPPlayerLevel.get(); }
    engine::LabelTTF* getJobLabel() const { return m_pSFSPPlayerJob.get(); }
    engine::ControlButton* getBackBtn() const { return m_pSFSPBackBtn.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pSFSPBackBtn;
    engine::RefPtr<engine::LabelTTF> m_pSFSPPlayerName;
    engine::RefPtr<engine::LabelTTF> m_pSFSPPlayerLevel;
    engine::RefPtr<engine::LabelTTF> m_pSFSPPlayerJob;
    int m_nPlayerID = -1;
    bool m_bValid = false;
    bool m_bHighlight = false;
};
UI_LAYOUT_LOADER(UIScrollFactionSearchPlayer, engine::LayerLoader)

// A table cell of the results: one row view as its only child.
using UIScrollFactionSearchPlayerTableViewCell = CustomTableViewCell_T<UIScrollFactionSearchPlayer*>;

class UIFactionSearchPlayerLogic;

// Window 21.
class UIFactionSearchPlayer : public FactionRegistryWindow<UIFactionSearchPlayer, UIFactionSearchPlayerLogic>,
                              public engine::NodeLoaderListener,
                              public engine::EditBoxDelegate,
                              public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionSearchPlayer.ccbi";
    static constexpr int kNameMaxLength = 64;

    UI_LAYOUT_CREATOR(UIFactionSearchPlayer)
    ~UIFactionSearchPlayer() override;
    static const UILayoutMembers<UIFactionSearchPlayer>& layoutMembers();
    static const UILayoutButtons<UIFactionSearchPlayer>& layoutButtons();
    // The box takes any name up to 64 characters and tells the window; the
    // table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() {
        FactionRegistryWindow::detachLogic();
        stopTableForwarding();
    }
    void editBoxReturn(engine::EditBox* editBox) override;
    // What is typed in the box counts as returned.
    void applyTypedName();
    void setSearchName(const std::string& name);

    // Rebuilds every row (full) or the rows marked for reload.
    void updateView(bool fullReload);
    // The lowest shown row that is highlighted, or -1.
    int getSelectCellIndex() const;
    // The player of that row, or -1.
    int getSelectCellPlayerID() const;
    // Highlights the shown row at the index and no other (-1: none).
    void setSelectCellIndex(int index);
    // The row a shown cell holds, or null.
    UIScrollFactionSearchPlayer* rowAt(unsigned int index) const;

    CustomTableView* getTable() const { return m_pFactionSearchPlayerList.get(); }
    CustomEditBox* getNameBox() const { return m_pFactionSearchPlayerInputName.get(); }

    UI_BUTTON_HANDLER(FactionSearchPlayerSearchBtn)
    UI_BUTTON_HANDLER(FactionSearchPlayerInviteBtn)
    UI_BUTTON_HANDLER(FactionSearchPlayerLookPlayerInfoBtn)
    UI_BUTTON_HANDLER(FactionSearchPlayerCloseBtn)

private:
    engine::RefPtr<CustomEditBox> m_pFactionSearchPlayerInputName;
    engine::RefPtr<CCSpriteButton> m_pFactionSearchPlayerSearchBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionSearchPlayerInviteBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionSearchPlayerLookPlayerInfoBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionSearchPlayerCloseBtn;
    engine::RefPtr<CustomTableView> m_pFactionSearchPlayerList;
};
UI_LAYOUT_LOADER(UIFactionSearchPlayer, engine::LayerLoader)

class UIFactionSearchPlayerLogic : public FactionWindowLogic<UIFactionSearchPlayer>,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 20;
    static constexpr int kWindowID = 21;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONSEARCHPLAYER_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONSEARCHPLAYER_CLOSE;
    static constexpr int kPageEvent = Events::CE_UI_FACTIONSEARCHPLAYER_SETCONTENT;
    static constexpr int kPageSize = 5;

    static UIFactionSearchPlayerLogic* create();
    // Listens to 106, 107 and 108; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; nothing is asked until a search.
    void showUI();
    // The name in the box; the table of a shown window rebuilt, fully after
    // a search, else the marked rows.
    void updateUI();
    // Only for a shown window: everything forgotten, the box and the table
    // emptied, then the window goes.
    void hideUI();
    // The returned text becomes the name searched for.
    void editBoxReturn(const std::string& text);
    // Asks a page within 1 .. the page count that is not awaited yet.
    void getPageInfo(int page);

    const std::map<int, FactionSearchPlayerList>& getPages() const { return m_mapPage; }
    const std::set<int>& getAwaitedPages() const { return m_setAwaited; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getPageCount() const { return m_nPageCount; }
    const std::string& getSearchName() const { return m_strSearchName; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickButtonCallBack_FactionSearchPlayerSearchBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionSearchPlayerInviteBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionSearchPlayerLookPlayerInfoBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionSearchPlayerCloseBtn(engine::Ref*, engine::ControlEvent);

    static UIScrollFactionSearchPlayer* rowOf(engine::TableViewCell* cell);

private:
    void resetAttr();
    void setPage(int page, const std::string& name, const FactionSearchPlayerList& list);
    const FactionSearchPlayer* playerByCellIndex(unsigned int cell) const;
    // The selected player's id, -1 without a window or a selection.
    int selectedPlayerID() const;

    std::map<int, FactionSearchPlayerList> m_mapPage;
    std::set<int> m_setAwaited;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    std::string m_strSearchName;
    bool m_bFullReload = true;
};
