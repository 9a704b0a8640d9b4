/*
 * Keeps cells only for the rows in view and recycles the rest through a pool. Row sizes from the
 * data source become running positions, these give the content size, and each scroll turns the
 * offset into a row range whose cells are requested, placed and listed. The positions must
 * therefore be refreshed before the content size, and both before the scroll reaction. The list of
 * used cells stays sorted by row index, and a set of those indices tells the scroll reaction which
 * rows are already filled. A tap is tracked as one touched cell, dropped when the finger scrolls,
 * a second finger lands or the cell is recycled.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/scene/Touch.h"

namespace engine {

TableView::TableView() : m_cellsUsed(Array::create()), m_cellsFreed(Array::create()) {}

TableView::~TableView() = default;

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table =
        createRefWith<TableView>([&](TableView* t) { return t->initWithViewSize(viewSize, container); });
    if (!table)
        return nullptr;
    // The source has to be in place first: the positions are read from it, and the content size is
    // read from the positions.
    table->setDataSource(dataSource);
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container))
        return false;
    m_cellsUsed->removeAllObjects();
    m_cellsFreed->removeAllObjects();
    m_indices.clear();
    m_fillOrder = TableViewVerticalFillOrder::BottomUp;
    setDirection(ScrollViewDirection::Vertical);
    // The table is its own scroll delegate, which is how scrolling reaches scrollViewDidScroll
    // below; the user's delegate is held apart in m_tableViewDelegate.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(TableViewVerticalFillOrder order) {
    if (m_fillOrder == order)
        return;
    m_fillOrder = order;
    if (m_cellsUsed->count() > 0)
        reloadData();
}

// --- rows and cells ---

void TableView::reloadData() {
    // Forgetting the direction makes updateContentSize see a change, so a reload also returns the
    // scroll offset to its start.
    m_oldDirection = ScrollViewDirection::None;
    clearTouchedCell();
    const std::vector<Ref*> used = m_cellsUsed->data();
    for (Ref* r : used) {
        auto* cell = static_cast<TableViewCell*>(r);
        if (m_tableViewDelegate)
            m_tableViewDelegate->tableCellWillRecycle(this, cell);
        // The pool takes the cell before the container and the used list let go of it, so it keeps
        // an owner throughout.
        m_cellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == m_container)
            m_container->removeChild(cell, true);
    }
    m_indices.clear();
    m_cellsUsed->removeAllObjects();
    updateCellPositions();
    updateContentSize();
    if (m_dataSource && m_dataSource->numberOfCellsInTableView(this) > 0)
        scrollViewDidScroll(this);
}

unsigned int TableView::knownRowCount() const {
    // With positions for 5 rows there are 6 entries: a source now reporting 7 rows gives 5, one
    // reporting 3 gives 3.
    if (!m_dataSource || m_cellsPositions.empty())
        return 0;
    // A count that grew since the positions were computed shows no row that has no position yet.
    const auto known = static_cast<unsigned int>(m_cellsPositions.size() - 1);
    return std::min(known, m_dataSource->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (idx == TableViewCell::kInvalidIndex || idx >= knownRowCount())
        return;
    // The old cell goes to the pool before the source is asked, so the source can dequeue that
    // same cell for the new content.
    if (TableViewCell* old = cellAtIndex(idx))
        moveCellOutOfSight(old);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    // A source with nothing for the row leaves it empty.
    if (!cell)
        return;
    // A source that hands back a cell it kept itself, without dequeueing it,
    // must not leave the cell listed twice.
    if (m_cellsUsed->containsObject(cell)) {
        // The set entry is found by the cell's former index, so it must go before setIndexForCell
        // overwrites that index.
        m_indices.erase(cell->getIdx());
        m_cellsUsed->removeObject(cell);
    }
    // The source may return a pooled cell without dequeueing it. Left in the pool, it could be
    // handed out again while it is in use.
    m_cellsFreed->removeObject(cell);
    // The index comes first because addCellIfNecessary sorts the cell in by it.
    setIndexForCell(idx, cell);
    addCellIfNecessary(cell);
}

void TableView::removeCellAtIndex(unsigned int idx) {
    // The row is checked against the stored positions, not the source's count, since the source
    // should already have dropped it: the positions are read anew further down.
    if (idx == TableViewCell::kInvalidIndex || m_cellsPositions.empty() || idx + 1 >= m_cellsPositions.size())
        return;
    if (TableViewCell* cell = cellAtIndex(idx))
        moveCellOutOfSight(cell);
    // Later rows move down by one, so the set is rebuilt. Removing row 2 from used rows 1, 2, 3, 4
    // leaves 1, 2, 3; the scroll reaction then asks for row 4 if it is in view.
    m_indices.clear();
    for (Ref* r : m_cellsUsed->data()) {
        auto* cell = static_cast<TableViewCell*>(r);
        if (cell->getIdx() > idx)
            cell->setIdx(cell->getIdx() - 1);
        m_indices.insert(cell->getIdx());
    }
    updateCellPositions();
    updateContentSize();
    scrollViewDidScroll(this);
}

// Looked up among the cells in use rather than in the index set, so that a
// refresh that empties the set to ask every row again replaces the old cells
// instead of stacking new ones on them.
TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    const std::vector<Ref*>& used = m_cellsUsed->data();
    // The binary search relies on m_cellsUsed being sorted by index, so a listed cell must not get
    // a new index that breaks the order.
    auto it = std::lower_bound(used.begin(), used.end(), idx, [](Ref* r, unsigned int i) {
        return static_cast<TableViewCell*>(r)->getIdx() < i;
    });
    if (it != used.end() && static_cast<TableViewCell*>(*it)->getIdx() == idx)
        return static_cast<TableViewCell*>(*it);
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed->count() == 0)
        return nullptr;
    auto* cell = static_cast<TableViewCell*>(m_cellsFreed->objectAtIndex(0));
    // The extra reference keeps the cell alive once the pool drops it; autorelease then hands that
    // reference over, so the caller has nothing to release.
    cell->retain();
    m_cellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (!cell)
        return;
    // A row that leaves use can no longer be the one the finger picked.
    if (m_touchedCell.get() == cell)
        clearTouchedCell();
    // The delegate hears of it while the cell still has its index and contents, before reset.
    if (m_tableViewDelegate)
        m_tableViewDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed->addObject(cell);
    m_cellsUsed->removeObject(cell);
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == m_container)
        m_container->removeChild(cell, true);
}

void TableView::setIndexForCell(unsigned int idx, TableViewCell* cell) {
    // Anchored at its lower left corner, the cell can take the row offset directly as its
    // position.
    cell->setAnchorPoint(Point(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

void TableView::addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != m_container) {
        if (cell->getParent())
            cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    const std::vector<Ref*>& used = m_cellsUsed->data();
    // Inserts behind the last cell with a smaller or equal index: row 4 joining rows 2, 3, 6 goes
    // in at place 2.
    auto it = std::upper_bound(used.begin(), used.end(), cell->getIdx(), [](unsigned int i, Ref* r) {
        return i < static_cast<TableViewCell*>(r)->getIdx();
    });
    m_cellsUsed->insertObject(cell, static_cast<std::size_t>(it - used.begin()));
    m_indices.insert(cell->getIdx());
}

// --- geometry ---

void TableView::updateCellPositions() {
    m_cellsPositions.clear();
    if (!m_dataSource)
        return;
    const unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    m_cellsPositions.reserve(count + 1);
    float position = 0;
    // Holds one entry more than there are rows, so row i spans entries i to i + 1. Sizes 40, 60,
    // 50 give 0, 40, 100, 150.
    m_cellsPositions.push_back(position);
    for (unsigned int i = 0; i < count; ++i) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, i);
        position += m_direction == ScrollViewDirection::Horizontal ? size.width : size.height;
        m_cellsPositions.push_back(position);
    }
}

void TableView::updateContentSize() {
    Size size;
    const unsigned int rows = knownRowCount();
    if (rows > 0) {
        const float length = m_cellsPositions[rows];
        size = m_direction == ScrollViewDirection::Horizontal ? Size(length, m_viewSize.height)
                                                              : Size(m_viewSize.width, length);
    }
    // This comes before the cells are moved, because offsetFromIndex reads the content height for
    // top-down rows.
    setContentSize(size);
    // Cells stand where the new size puts their rows (top-down rows hang from
    // the top, so they move whenever the height changes); rows that are gone
    // give their cells back.
    const std::vector<Ref*> used = m_cellsUsed->data();
    // Runs over a copy, since moveCellOutOfSight removes cells from the used list.
    for (Ref* r : used) {
        auto* cell = static_cast<TableViewCell*>(r);
        if (cell->getIdx() < rows)
            cell->setPosition(offsetFromIndex(cell->getIdx()));
        else
            moveCellOutOfSight(cell);
    }
    // The offset is reset only after a change of direction or a reload; removing a row leaves this
    // step out.
    if (m_oldDirection != m_direction) {
        if (m_direction == ScrollViewDirection::Horizontal)
            setContentOffset(Point(0, 0));
        else
            setContentOffset(Point(0, minContainerOffset().y));
        m_oldDirection = m_direction;
    }
}

Point TableView::offsetFromIndex(unsigned int idx) const {
    if (idx + 1 >= m_cellsPositions.size())
        return Point();
    if (m_direction == ScrollViewDirection::Horizontal)
        return Point(m_cellsPositions[idx], 0);
    // Rows are placed by their lower edge, hence the end position of the row. With sizes 40, 60,
    // 50 and height 150, row 0 stands at 110 and row 2 at 0; bottom-up, row 0 is at 0 and row 1 at
    // 40.
    if (m_fillOrder == TableViewVerticalFillOrder::TopDown)
        return Point(0, getContentSize().height - m_cellsPositions[idx + 1]);
    return Point(0, m_cellsPositions[idx]);
}

unsigned int TableView::indexFromOffset(const Point& offset) const {
    const unsigned int rows = knownRowCount();
    if (rows == 0)
        return TableViewCell::kInvalidIndex;
    float along;
    if (m_direction == ScrollViewDirection::Horizontal)
        along = offset.x;
    else if (m_fillOrder == TableViewVerticalFillOrder::TopDown)
        along = getContentSize().height - offset.y;
    else
        along = offset.y;
    // Past this check the search below passes at least the first entry, so subtracting 1 cannot
    // wrap around.
    if (along < m_cellsPositions[0] || along >= m_cellsPositions[rows])
        return TableViewCell::kInvalidIndex;
    // The row whose start is the last one at or before the point.
    auto it = std::upper_bound(m_cellsPositions.begin(), m_cellsPositions.begin() + rows, along);
    // A point on a border belongs to the later row: with positions 0, 40, 100, 150, the value 40
    // gives row 1.
    return static_cast<unsigned int>(it - m_cellsPositions.begin()) - 1;
}

// --- the scroll reaction ---

void TableView::scrollViewDidScroll(ScrollView* view) {
    (void)view;
    const unsigned int rows = knownRowCount();
    if (rows == 0) {
        while (m_cellsUsed->count() > 0)
            moveCellOutOfSight(static_cast<TableViewCell*>(m_cellsUsed->lastObject()));
        return;
    }
    if (m_tableViewDelegate)
        m_tableViewDelegate->scrollViewDidScroll(this);

    // The visible stretch along the scroll axis, in row coordinates.
    const Point origin = getContentOffset() * -1.0f;
    // Dividing by the container's scale turns view distances into content distances: offset -100,
    // scale 2 and view height 200 show the stretch 50 to 150.
    const float scaleX = m_container->getScaleX(), scaleY = m_container->getScaleY();
    float start, end;
    if (m_direction == ScrollViewDirection::Horizontal) {
        start = origin.x / scaleX;
        end = start + m_viewSize.width / scaleX;
    } else {
        const float bottom = origin.y / scaleY, top = bottom + m_viewSize.height / scaleY;
        // Top-down rows count from the top, so the stretch is mirrored: at content height 1000, 50
        // to 150 becomes 850 to 950.
        if (m_fillOrder == TableViewVerticalFillOrder::TopDown) {
            const float height = getContentSize().height;
            start = height - top;
            end = height - bottom;
        } else {
            start = bottom;
            end = top;
        }
    }
    // Row i covers [pos[i], pos[i + 1]); it shows when that meets [start, end).
    const auto firstEnd = m_cellsPositions.begin() + 1;
    // Counts the rows that end at or before start, then those that begin before end. For positions
    // 0, 40, 100, 150 and the stretch 40 to 100 this gives first 1 and pastLast 2, so only row 1
    // shows.
    const auto first =
        static_cast<unsigned int>(std::upper_bound(firstEnd, firstEnd + rows, start) - firstEnd);
    const auto pastLast = static_cast<unsigned int>(
        std::lower_bound(m_cellsPositions.begin(), m_cellsPositions.begin() + rows, end) -
        m_cellsPositions.begin());

    // Cells that leave are pooled before new rows are requested, so the source can reuse them in
    // the same pass.
    const std::vector<Ref*> used = m_cellsUsed->data();
    for (Ref* r : used) {
        auto* cell = static_cast<TableViewCell*>(r);
        if (cell->getIdx() < first || cell->getIdx() >= pastLast)
            moveCellOutOfSight(cell);
    }
    for (unsigned int i = first; i < pastLast; ++i) {
        // A row for which the source returned nothing is not in the set, so it is asked for again
        // at the next scroll.
        if (m_indices.find(i) == m_indices.end())
            updateCellAtIndex(i);
    }
}

void TableView::scrollViewDidZoom(ScrollView* view) {
    (void)view;
    if (m_tableViewDelegate)
        m_tableViewDelegate->scrollViewDidZoom(this);
}

// --- touches ---

void TableView::clearTouchedCell() {
    if (!m_touchedCell)
        return;
    RefPtr<TableViewCell> cell = m_touchedCell;
    // Cleared before the delegate is called, so a callback that leads back here finds nothing to
    // unhighlight twice; the local reference keeps the cell alive meanwhile.
    m_touchedCell = nullptr;
    if (m_tableViewDelegate)
        m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!isVisible())
        return false;
    if (!ScrollView::ccTouchBegan(touch, event))
        return false;
    if (m_touches->count() == 1) {
        const unsigned int idx = indexFromOffset(m_container->convertTouchToNodeSpace(touch));
        // Stays null when the finger is beside the rows or on a row without a cell, and the touch
        // then only scrolls.
        m_touchedCell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
        if (m_touchedCell && m_tableViewDelegate)
            m_tableViewDelegate->tableCellHighlight(this, m_touchedCell.get());
    } else {
        // A second finger starts a zoom, not a tap.
        clearTouchedCell();
    }
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    if (m_touchedCell && m_touchMoved)
        clearTouchedCell();
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (m_touchedCell) {
        // Holds the cell past clearTouchedCell, which empties the member before the tap is
        // reported.
        RefPtr<TableViewCell> cell = m_touchedCell;
        Rect box = boundingBox();
        if (m_parent)
            box.origin = m_parent->convertToWorldSpace(box.origin);
        const bool inside = isVisible() && touch && box.containsPoint(touch->getLocation());
        // The highlight always ends; the touch counts only when the finger lifts inside the table.
        clearTouchedCell();
        if (inside && m_tableViewDelegate)
            m_tableViewDelegate->tableCellTouched(this, cell.get());
    }
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    ScrollView::ccTouchCancelled(touch, event);
    // A cancelled touch ends the highlight without reporting a tap.
    clearTouchedCell();
}

} // namespace engine
