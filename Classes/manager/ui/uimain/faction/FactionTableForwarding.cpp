/*
 * Passes a table's questions and touches on to two pointers that forwardTableTo sets together and
 * stopTableForwarding clears together. Neither pointer is owned or retained, so forwarding must
 * stop before the logic behind them is destroyed.
 */
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

engine::Size FactionTableForwarding::cellSizeForTable(engine::TableView* table) {
    return m_pSource ? m_pSource->cellSizeForTable(table) : engine::Size();
}

// Null without a source agrees with the count of 0 given in that state: there is no index to ask
// for.
engine::TableViewCell* FactionTableForwarding::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return m_pSource ? m_pSource->tableCellAtIndex(table, idx) : nullptr;
}

unsigned int FactionTableForwarding::numberOfCellsInTableView(engine::TableView* table) {
    return m_pSource ? m_pSource->numberOfCellsInTableView(table) : 0;
}

void FactionTableForwarding::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pDelegate)
        m_pDelegate->tableCellTouched(table, cell);
}

void FactionTableForwarding::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pDelegate)
        m_pDelegate->tableCellHighlight(table, cell);
}

void FactionTableForwarding::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pDelegate)
        m_pDelegate->tableCellUnhighlight(table, cell);
}
