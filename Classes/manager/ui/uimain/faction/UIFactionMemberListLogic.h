#pragma once
// The guild member list's controller, made once by the HUD. It shows the
// guild the main guild window holds: the own guild page by page, seven
// members a page, each page asked for the first time one of its rows is
// drawn; another guild by its core members as they came with its profile.
// It serves as the table's data source and delegate through the window.
#include <map>
#include <set>

#include "common/Event/EventDefine.h"
#include "data/faction/FactionDB.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UIBaseLogic.h"

class UIFactionMemberList;
class UIScrollFactionMemberList;

class UIFactionMemberListLogic : public UIBaseLogic,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 11;
    static constexpr int kWindowID = 11;
    static constexpr int kPageSize = 7;
    static constexpr const char* kRowLayout = "20130603/Files/Faction/UIScrollFactionMemberList.ccbi";

    // A new logic (the caller's reference) that has run init.
    static UIFactionMemberListLogic* create();
    ~UIFactionMemberListLogic() override;
    // Listens to events 86, 82, 83, 84 and 85.
    bool init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    void setUI(UIFactionMemberList* window) { m_pUIFactionMemberList = window; }
    void forgetUI(UIFactionMemberList* window);
    UIFactionMemberList* getUI() const { return m_pUIFactionMemberList; }

    // Toggles the window; once shown, starts the paging afresh.
    void showUI();
    // The same for a shown window, without the toggle.
    void showUI_Refresh();
    void hideUI();
    // Rebuilds the table of a shown window: fully after a reset, else the marked rows.
    void updateUI();
    void updateButtonState();
    // Back to no pages, nothing pending, page count 1, no guild known.
    void resetAttr();

    // The shown guild: the one the main guild window holds, -1 for none.
    int getCurrentFactionID();
    bool isOwnFaction();
    // What the main guild window answers to event 73; null when nobody answers.
    FactionData* getFactionData();
    FactionCorePlayerList* getFactionCorePlayerList();
    int getPageIndexByCellIndex(unsigned int cell) const { return static_cast<int>(cell / kPageSize) + 1; }
    FactionPlayerList* getFactionPlayerListByCellIndex(unsigned int cell);
    // The member a cell shows, null for an empty cell.
    const FactionPlayer* getFactionPlayerByCellIndex(unsigned int cell);
    const FactionCorePlayer* getFactionCorePlayerByCellIndex(unsigned int cell);
    // Asks the own guild's page once, within the page count, unless already asked.
    void getPageInfo(int page);
    unsigned int getInfoCount();

    // ---- the table ----
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return getInfoCount(); }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickButtonCallBack_FactionMemberListCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionMemberListAddMemberBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- state ----
    const std::map<int, FactionPlayerList>& getPages() const { return m_mapPage; }
    const std::set<int>& getPendingPages() const { return m_setPending; }
    int getLastPage() const { return m_nLastPage; }
    int getPageCount() const { return m_nPageCount; }
    bool getFullReload() const { return m_bFullReload; }

private:
    UIFactionMemberListLogic() = default;
    bool isVisible() const;
    // Event 85: a page of the own guild.
    void setPage(int page, int pageCount, const FactionPlayerList& list);
    // The row view of a table cell, null for a cell of another kind.
    static UIScrollFactionMemberList* rowOf(engine::TableViewCell* cell);
    void fillRow(UIScrollFactionMemberList& row, unsigned int idx, engine::TableView* table);

    UIFactionMemberList* m_pUIFactionMemberList = nullptr;
    std::map<int, FactionPlayerList> m_mapPage;
    std::set<int> m_setPending;
    int m_nLastPage = 0;
    int m_nPageCount = 1;
    int m_nFactionID = -1;
    bool m_bFullReload = true;
};
