#pragma once
// The guild's contribution list: seven members a page, what each gave, the
// pages asked as their rows are first drawn; its buttons open the donation
// windows. The window is the table's data source and delegate and hands
// every question and touch to its logic.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionDB.h"
#include "engine/base/Colour.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

class UIFactionDonateListLogic;

// One row: name, level, post, copper, the two donation items, contribution
// and prosperity. It keeps its own copy of the member it shows.
class UIScrollFactionDonateList : public UILayoutWindow<UIScrollFactionDonateList>,
                                  public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionDonateList.ccbi";
    enum Label { Name = 0, Level, Post, Copper, ItemNum, Item2Num, Contribution, Prosperous, LabelCount };

    UI_LAYOUT_CREATOR(UIScrollFactionDonateList)
    static const UILayoutMembers<UIScrollFactionDonateList>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionDonateList>& layoutButtons();
    // The name label's colour becomes the default text colour.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Every value empty and of the default colour; no member.
    void clearAttr();
    // Fills the values and the on-line colours; valid exactly for a member.
    void setContribution(const FactionPlayerContribution* member);
    bool isValidUI() const { return m_bValid; }
    const FactionPlayerContribution* getFactionPlayerContribution() const { return m_pContribution.get(); }
    void setHighlight(bool highlighted);

    engine::LabelTTF* getLabel(int label) const;
    const engine::Colour3B& getDefaultColor() const { return m_defaultColor; }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, LabelCount> m_labels;
    engine::RefPtr<engine::LabelTTF> m_pSFDLSelectColor;
    engine::Colour3B m_defaultColor = engine::Colour3B(255, 255, 255);
    bool m_bValid = false;
    std::unique_ptr<FactionPlayerContribution> m_pContribution;
};
UI_LAYOUT_LOADER(UIScrollFactionDonateList, engine::LayerLoader)

// A table cell of the contribution list: one row view as its only child.
using UIScrollFactionDonateListTableViewCell = CustomTableViewCell_T<UIScrollFactionDonateList*>;

// Window 12.
class UIFactionDonateList : public FactionRegistryWindow<UIFactionDonateList, UIFactionDonateListLogic>,
                            public engine::NodeLoaderListener,
                            public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionDonateList.ccbi";
    UI_LAYOUT_CREATOR(UIFactionDonateList)
    ~UIFactionDonateList() override;
    static const UILayoutMembers<UIFactionDonateList>& layoutMembers();
    static const UILayoutButtons<UIFactionDonateList>& layoutButtons();
    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() {
        FactionRegistryWindow::detachLogic();
        stopTableForwarding();
    }

    // Rebuilds every row (full) or the rows marked for reload.
    void updateView(bool fullReload);
    CustomTableView* getTable() const { return m_pScrollFactionDonateList.get(); }

    UI_BUTTON_HANDLER(FDLCloseBtn)
    UI_BUTTON_HANDLER(FactionDonateListCopperBtn)
    UI_BUTTON_HANDLER(FactionDonateListItemBtn)
    UI_BUTTON_HANDLER(FactionDonateListItem2Btn)

private:
    engine::RefPtr<CCSpriteButton> m_pFDLCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDonateListCopperBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDonateListItemBtn;
    engine::RefPtr<CustomTableView> m_pScrollFactionDonateList;
};
UI_LAYOUT_LOADER(UIFactionDonateList, engine::LayerLoader)

class UIFactionDonateListLogic : public FactionWindowLogic<UIFactionDonateList>,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 12;
    static constexpr int kWindowID = 12;
    static constexpr int kOpenEvent = 87;
    static constexpr int kCloseEvent = 88;
    static constexpr int kPageEvent = 89;
    static constexpr int kPageSize = 7;
    // The list kind of the page request.
    static constexpr int kListKind = 2;
    static UIFactionDonateListLogic* create();
    // Listens to 87, 88 and 89; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, starts afresh from page 1.
    void showUI();
    // Rebuilds the table of a shown window: fully after a page, else the marked rows.
    void updateUI();
    // No pages, nothing asked, current page 0, page count 1, full reload.
    void resetAttr();
    // Asks a page within 1 .. the page count once; the page just received is
    // only marked, not asked again.
    void getPageInfo(int page);
    // The member a row shows, null for none.
    const FactionPlayerContribution* getContributionByCellIndex(unsigned int cell) const;

    const std::map<int, FactionPlayerContributionList>& getPages() const { return m_mapPage; }
    const std::set<int>& getRequestedPages() const { return m_setRequested; }
    int getPageCount() const { return m_nPageCount; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickButtonCallBack_FDLCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionDonateListCopperBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionDonateListItemBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionDonateListItem2Btn(engine::Ref*, engine::ControlEvent);

private:
    void setPage(int page, int pageCount, const FactionPlayerContributionList& list);
    static UIScrollFactionDonateList* rowOf(engine::TableViewCell* cell);

    std::map<int, FactionPlayerContributionList> m_mapPage;
    std::set<int> m_setRequested;
    int m_nCurrentPage = 0;
    int m_nPageCount = 1;
    bool m_bFullReload = true;
};
