#pragma once
// The older guild list: a paged table of guilds (id, name, level, master,
// members, recruiting) with close, create and recruitment buttons. Scripts
// open it and feed its pages; touching a row opens that guild's look menu.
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
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

class UIFactionListLogic;

class UIFactionList : public FactionRegistryWindow<UIFactionList, UIFactionListLogic>,
                      public engine::NodeLoaderListener,
                      public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionList.ccbi";

    UI_LAYOUT_CREATOR(UIFactionList)
    ~UIFactionList() override;
    static const UILayoutMembers<UIFactionList>& layoutMembers();
    static const UILayoutButtons<UIFactionList>& layoutButtons();

    void setUILogic(UIBaseLogic* logic) override;
    void setUIFactionListLogic(UIFactionListLogic* logic);
    void detachLogic();
    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void updateView(bool fullReload);

    CustomTableView* getTable() const { return m_pFactionList01.get(); }

    UI_BUTTON_HANDLER(FactionListCloseBtn)
    UI_BUTTON_HANDLER(FactionListCreateBtn)
    UI_BUTTON_HANDLER(FactionListRecruitBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionListCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionListCreateBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionListRecruitBtn;
    engine::RefPtr<CustomTableView> m_pFactionList01;
};
UI_LAYOUT_LOADER(UIFactionList, engine::LayerLoader)

// One guild of the older list. The row keeps its own copy of the guild, so
// that a page replaced meanwhile leaves nothing dangling.
class UIFactionList01 : public UILayoutWindow<UIFactionList01>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionList01.ccbi";
    static constexpr int kLabels = 6;
    static constexpr int kRecruitingText = 2718;
    static constexpr int kNotRecruitingText = 2304;

    UI_LAYOUT_CREATOR(UIFactionList01)
    static const UILayoutMembers<UIFactionList01>& layoutMembers();
    static const UILayoutButtons<UIFactionList01>& layoutButtons();
    // The first label's colour becomes the row's normal colour.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Every label blank in the normal colour; no guild, not valid.
    void clearAttr();
    // Shows the guild and keeps a copy of it; valid from then on.
    void setFactionProfile(const FactionProfile& profile);
    bool isValidUI() const { return m_bValid; }
    const FactionProfile* getFactionProfile() const { return m_pFactionProfile.get(); }
    engine::LabelTTF* getLabel(int i) const { return m_arrLabel.at(i).get(); }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIFactionListSelectColor;
    engine::Colour3B m_normalColor = engine::Colour3B(255, 255, 255);
    engine::Colour3B m_selectColor = engine::Colour3B(255, 255, 255);
    std::unique_ptr<FactionProfile> m_pFactionProfile;
    bool m_bValid = false;
};
UI_LAYOUT_LOADER(UIFactionList01, engine::LayerLoader)

// A table cell of the older list: one row view as its only child.
using UIFactionList01TableViewCell = CustomTableViewCell_T<UIFactionList01*>;

class UIFactionListLogic : public FactionWindowLogic<UIFactionList>,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 0;
    static constexpr int kWindowID = 0;
    static constexpr int kOpenEvent = 48;
    static constexpr int kCloseEvent = 49;
    static constexpr int kPageEvent = 50;
    static constexpr int kPageSize = 6;
    static constexpr float kCellWidth = 670;
    static constexpr float kCellHeight = 42;
    static constexpr int kHasGuildText = 173;
    static constexpr int kNoGuildText = 5569;

    static UIFactionListLogic* create();
    // Listens to 48, 49 and 50; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, starts again from page 1.
    void showUI();
    void resetAttr();
    // Asks a page within 1 to the page count once until it is answered.
    void getPageInfo(int page);
    void setPage(int page, int pageCount, const FactionProfileList& list);
    void updateUI();

    const FactionProfile* getFactionProfileByCellIndex(unsigned int cell) const;
    const std::map<int, FactionProfileList>& getPages() const { return m_mapPage; }
    const std::set<int>& getRequestedPages() const { return m_setRequested; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getPageCount() const { return m_nPageCount; }

    // ---- the table ----
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickButtonCallBack_FactionListCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionListCreateBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionListRecruitBtn(engine::Ref*, engine::ControlEvent);

private:
    static UIFactionList01* rowOf(engine::TableViewCell* cell);

    std::map<int, FactionProfileList> m_mapPage;
    std::set<int> m_setRequested;
    int m_nCurrentPage = 0;
    int m_nPageCount = 1;
    bool m_bFullReload = true;
};
