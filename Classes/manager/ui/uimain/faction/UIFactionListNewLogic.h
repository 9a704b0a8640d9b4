#pragma once
// The guild list's controller, made once by the HUD. It pages every guild of
// the server six at a time, asking each page the first time one of its cells
// is drawn, keeps the selected guild and shows its details, and serves as
// the table's data source and delegate through the window.
#include <map>
#include <set>

#include "common/Event/EventDefine.h"
#include "data/faction/FactionDB.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UIBaseLogic.h"

class UIFactionListNew;
class UIFactionListNew01;

class UIFactionListNewLogic : public UIBaseLogic,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 1;
    static constexpr int kWindowID = 1;
    static constexpr int kPageSize = 6;
    static constexpr int kOpenEvent = 51;
    static constexpr int kCloseEvent = 52;
    static constexpr int kPageEvent = 53;
    static constexpr int kPreselectEvent = 54;
    static constexpr int kLevelTipsEvent = 55;
    static constexpr int kBeastTipsEvent = 57;
    static constexpr int kMijingTipsEvent = 61;
    static constexpr float kCellWidth = 200;
    static constexpr float kCellHeight = 70;

    // A new logic (the caller's reference) that has run init.
    static UIFactionListNewLogic* create();
    ~UIFactionListNewLogic() override;
    // Listens to events 51, 54, 52 and 53.
    bool init();
    void registerEvent();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    void setUI(UIFactionListNew* window) { m_pView = window; }
    void forgetUI(UIFactionListNew* window);
    UIFactionListNew* getUI() const { return m_pView; }

    // Toggles the window; once shown, asks for page 1.
    void showUI();
    void hideUI();
    void resetAttr();
    void updateUI();
    void updateSelectFactionProfile();
    void updateSelectEffect(engine::TableView* table);

    unsigned int getInfoCount() const {
        return static_cast<unsigned int>(m_nPageCount > 0 ? m_nPageCount : 0) * kPageSize;
    }
    static int getPageIndexByCellIndex(unsigned int cell) { return static_cast<int>(cell / kPageSize) + 1; }
    const FactionProfileList* getFactionProfileListByCellIndex(unsigned int cell) const;
    const FactionProfile* getFactionProfileByCellIndex(unsigned int cell) const;
    bool isHaveFactionProfileList(int page) const { return m_mapPage.count(page) != 0; }
    // Asks a page within 1 to the page count once until it is answered.
    void getPageInfo(int page);
    const FactionProfile* getSelectFactionProfile() const;

    // ---- the table ----
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return getInfoCount(); }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickButtonCallBack_FactionListNewCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewAttrBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewAttrBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewAttrBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewAttrBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewMemberListLookBtn(engine::Ref* sender,
                                                               engine::ControlEvent event);
    void onClickButtonCallBack_FactionListNewApplyJoinBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- state ----
    const std::map<int, FactionProfileList>& getPages() const { return m_mapPage; }
    const std::set<int>& getRequestedPages() const { return m_setRequested; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getPageCount() const { return m_nPageCount; }
    int getSelectedFactionID() const { return m_nSelectFactionID; }

private:
    UIFactionListNewLogic() = default;
    bool isVisible() const;
    void setPage(int page, int pageCount, const FactionProfileList& list);
    static UIFactionListNew01* rowOf(engine::TableViewCell* cell);
    // Raises a tips event with the number in int slot 0.
    static void raiseTips(int event, int number);

    UIFactionListNew* m_pView = nullptr;
    std::map<int, FactionProfileList> m_mapPage;
    std::set<int> m_setRequested;
    int m_nCurrentPage = 0;
    int m_nPageCount = 1;
    bool m_bFullReload = true;
    int m_nSelectFactionID = -1;
};
