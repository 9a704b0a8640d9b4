#pragma once
// For a guild window that is its table's data source and delegate: every
// question and touch goes on to the window's logic while it has one; without
// one the table is empty.
#include "engine/ui/TableView.h"

class FactionTableForwarding : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

protected:
    // The logic that answers (one object serving as both), or null.
    template <class Logic> void forwardTableTo(Logic* logic) {
        m_pSource = logic;
        m_pDelegate = logic;
    }
    void stopTableForwarding() {
        m_pSource = nullptr;
        m_pDelegate = nullptr;
    }

private:
    engine::TableViewDataSource* m_pSource = nullptr;
    engine::TableViewDelegate* m_pDelegate = nullptr;
};
