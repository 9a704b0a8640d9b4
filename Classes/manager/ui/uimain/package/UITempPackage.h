#pragma once
// The temporary bag's window: four rows of cells, each a table that pages
// horizontally through the 8 pages, the page dots and marker, the selected
// item (slot, name, description, expiry) and the five buttons. Every table
// call and every press goes to its logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIRegistryWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/package/UITempPackageLogic.h"

class UITempPackage : public UIRegistryWindow<UITempPackage, UITempPackageLogic>,
                      public engine::NodeLoaderListener,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UITempPackage.ccbi";
    static constexpr int kRows = 4;
    static constexpr int kPageDots = 8;
    UI_LAYOUT_CREATOR(UITempPackage)
    ~UITempPackage() override;
    static const UILayoutMembers<UITempPackage>& layoutMembers();
    static const UILayoutButtons<UITempPackage>& layoutButtons();
    // The HUD's logic of the window (the caller's reference), listening to 26 to 29.
    static engine::Ref* createLogic();

    // The rows take the window as their data source and delegate; the
    // selection starts hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    UI_BUTTON_HANDLER(UITPCloseBtn)
    UI_BUTTON_HANDLER(UITPPopBtn)
    UI_BUTTON_HANDLER(UITPDestroyBtn)
    UI_BUTTON_HANDLER(UITPAllPopBtn)
    UI_BUTTON_HANDLER(UITPAllDestroyBtn)

    // Row 0 to 3 of a table, -1 for another.
    int rowOf(engine::TableView* table) const;
    CustomTableViewGroup* getRow(int row) const;
    // Every row asks for all its cells again.
    void reloadRows();
    // The page marker to the dot of the page; nothing beyond the last dot.
    void setPage(int page);
    // The selected item's slot and labels shown or hidden.
    void setSelectionVisible(bool visible);

    UIItemAction* getItemIcon() const { return m_pUITPItemIcon01.get(); }
    engine::LabelTTF* getItemName() const { return m_pUITPItemName.get(); }
    engine::LabelTTF* getItemText() const { return m_pUITPItemText.get(); }
    engine::LabelTTF* getItemTimeText() const { return m_pUITPItemTimeText.get(); }
    engine::Sprite* getPageDot(int n) const {
        return n >= 1 && n <= kPageDots ? m_arrDots[n - 1].get() : nullptr;
    }
    engine::Sprite* getPageMarker() const { return m_pUITPSFlN7Flag11.get(); }

    // The selected record's creation time.
    int m_nCreateTime = 0;

private:
    std::array<engine::RefPtr<CustomTableViewGroup>, kRows> m_arrRows;
    std::array<engine::RefPtr<engine::Sprite>, kPageDots> m_arrDots;
    engine::RefPtr<engine::Sprite> m_pUITPSFlN7Flag11;
    engine::RefPtr<engine::Node> m_pUITPSlideFlagNode7;
    engine::RefPtr<engine::Node> m_pUITPNode001;
    engine::RefPtr<UIItemAction> m_pUITPItemIcon01;
    engine::RefPtr<engine::LabelTTF> m_pUITPItemName;
    engine::RefPtr<engine::LabelTTF> m_pUITPItemText;
    engine::RefPtr<engine::LabelTTF> m_pUITPItemTimeText;
    engine::RefPtr<CCSpriteButton> m_pUITPCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUITPPopBtn;
    engine::RefPtr<CCSpriteButton> m_pUITPDestroyBtn;
    engine::RefPtr<CCSpriteButton> m_pUITPAllPopBtn;
    engine::RefPtr<CCSpriteButton> m_pUITPAllDestroyBtn;
};
UI_LAYOUT_LOADER(UITempPackage, engine::LayerLoader)
