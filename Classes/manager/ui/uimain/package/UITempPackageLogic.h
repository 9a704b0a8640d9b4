#pragma once
// The temporary bag's controller, made once by the HUD. It shows the
// container's cells as 8 pages of 4 rows by 5 columns, selects an item, takes
// it into the bag or destroys it, and takes or destroys them all, one record
// per server answer (each answer raises event 28) until the run is done.
#include <string>
#include <utility>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIRegistryWindow.h"

namespace engine {
class ScrollView;
class TableView;
class TableViewCell;
} // namespace engine
class UITempPackage;

class UITempPackageLogic : public UIRegistryLogic<UITempPackage> {
public:
    static constexpr int kColumns = 5;
    static constexpr int kPages = 8;
    static constexpr int kCellsPerTable = kColumns * kPages;
    static constexpr int kFirstCell = 3000;
    static constexpr int kLastCell = 3159;
    // The bulk actions.
    enum Bulk { kNone = 0, kTakeAll = 1, kDestroyAll = 2 };

    // A new logic (the caller's reference) that has run init.
    static UITempPackageLogic* create();
    ~UITempPackageLogic() override;
    // Listens to events 26 to 29.
    bool init();
    int onEvent(Events::EventInfo& info);

    // The container cell that cell idx of row r stands for.
    static int cellOf(int row, unsigned int idx);
    // The expiry text of a record created at the time: one day later.
    static std::string expiryText(int createTime);

    // Toggles the window; shown, its rows reload the first time ever, later
    // it refreshes.
    void showUI();
    // Hides a shown window; the selection and any run end.
    void hideUI();
    // While shown: drops a selection whose record is gone, runs the next
    // step of a bulk action and redraws the rows.
    void refresh();
    // The bulk action's next request, ending the action when nothing is left.
    void bulkStep();
    // Selects the record of a container cell; nothing for an empty cell.
    void selectCell(int cell);

    // ---- the window's table calls ----
    engine::Size cellSizeForTable(engine::TableView* table);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx);
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell);
    void scrollViewDidScroll(engine::ScrollView* view);

    // ---- presses ----
    void onClickButtonCallBack_UITPCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITPPopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITPDestroyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITPAllPopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITPAllDestroyBtn(engine::Ref* sender, engine::ControlEvent event);
    // The message boxes' confirmations.
    void confirmDestroy(engine::Ref* box);
    void confirmDestroyAll(engine::Ref* box);

    int getSelectCell() const { return m_nSelectCell; }
    int getBulk() const { return m_nBulk; }
    // Lets tests start a program's life afresh.
    static void resetShowCount() { s_nShowCount = 0; }

private:
    UITempPackageLogic() = default;

    static int s_nShowCount;
    int m_nSelectCell = -1;
    int m_nBulk = kNone;
    // Destroy all: the cells and goods the container held when the player
    // confirmed, in cell order; later arrivals are not the player's choice.
    std::vector<std::pair<int, int>> m_vecDestroyRun;
};
