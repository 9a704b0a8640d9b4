#pragma once
// A scroll view of equal-purpose rows that keeps only the visible rows as
// cells. A data source says how many rows there are, how large they are and
// builds the cell of a row; cells that leave the view go to a free pool, from
// which the data source takes them again (dequeueCell) for the rows that come
// into view.
//
// Vertical tables stack rows from the bottom (index 0 at the bottom) unless
// the fill order is top-down; horizontal tables lay rows out left to right.
// The table is its own scroll delegate: every offset change runs the scroll
// reaction (scrollViewDidScroll), which recycles rows that left the view and
// asks the data source for the rows that came in.
#include <set>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

// What the table shows. Any object may serve; the table does not keep it alive.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of one row; every row has it unless tableCellSizeForIndex says otherwise.
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    // The cell of a row: a dequeued cell refilled, or a new one (autoreleased; the table keeps it).
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

// Told of touches on rows and of rows being recycled, and of scrolling and zooming.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A finger went down on the cell and came up inside the table without moving.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // Before the cell goes to the free pool.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

enum class TableViewVerticalFillOrder : int { TopDown = 0, BottomUp = 1 };

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    TableView();
    ~TableView() override;

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    // Vertical, bottom-up, its own scroll delegate.
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    // The table delegate; the scroll-view delegate slot stays the table itself.
    TableViewDelegate* getDelegate() const { return m_tableViewDelegate; }
    void setDelegate(TableViewDelegate* delegate) { m_tableViewDelegate = delegate; }

    // A change reloads the table when it shows cells.
    void setVerticalFillOrder(TableViewVerticalFillOrder order);
    TableViewVerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Recycles every cell, asks the row count and sizes again, goes back to the
    // start of the content (the top of a vertical table) and fills the view.
    virtual void reloadData();
    // Asks the data source for the cell of a row again and places it.
    virtual void updateCellAtIndex(unsigned int idx);
    // For a row the data source has just dropped: recycles its cell, moves the
    // rows after it up by one and fills the view again.
    virtual void removeCellAtIndex(unsigned int idx);
    // The cell in use for a row, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // A cell from the free pool (autoreleased), or null when the pool is empty.
    TableViewCell* dequeueCell();

    // The scroll reaction.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // The row starts along the scroll axis, from the data source's sizes.
    void updateCellPositions();
    // The container's size from the row starts; after a reload the offset goes
    // back to the start of the content. Cells in use are placed again.
    void updateContentSize();
    // Into the free pool; its index leaves the set of indices in use.
    void moveCellOutOfSight(TableViewCell* cell);
    void setIndexForCell(unsigned int idx, TableViewCell* cell);
    // Into the container and the cells in use (kept in index order).
    void addCellIfNecessary(TableViewCell* cell);
    // The lower-left corner of a row in the container's space.
    Point offsetFromIndex(unsigned int idx) const;
    // The row under a point of the container's space, or kInvalidIndex.
    unsigned int indexFromOffset(const Point& offset) const;
    // Rows with positions known (at most the data source's count).
    unsigned int knownRowCount() const;
    void clearTouchedCell();

    TableViewVerticalFillOrder m_fillOrder = TableViewVerticalFillOrder::BottomUp;
    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableViewDelegate = nullptr;
    // The indices that have a cell in use.
    std::set<unsigned int> m_indices;
    // Row starts along the scroll axis; one more entry than rows (the last is the content length).
    std::vector<float> m_cellsPositions;
    // Cells showing rows, in index order.
    RefPtr<Array> m_cellsUsed;
    // Recycled cells waiting to be dequeued.
    RefPtr<Array> m_cellsFreed;
    // The cell a single finger went down on, until it moves or lifts.
    RefPtr<TableViewCell> m_touchedCell;
    // The direction the content size was last computed for; None forces the offset back to the start.
    ScrollViewDirection m_oldDirection = ScrollViewDirection::None;
};

} // namespace engine
