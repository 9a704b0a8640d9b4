/*
 * Checks how a table turns rows from a data source into a small set of cells that it reuses while
 * scrolling. The table asks the source for the count and then for the cells of the visible rows,
 * and the source takes a freed cell from the table before making a new one. Rows plays both source
 * and delegate and logs what it is asked and told, while ProbeTable exposes the cells in use, the
 * free ones and the index set. Tests compare these after a reload, a scroll, a change to one row
 * or a touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScrollFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"

using engine::Node;
using engine::Point;
using engine::RefPtr;
using engine::ScrollViewDirection;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::TableViewVerticalFillOrder;
using scrolltest::kFrame;

namespace {

// Rows of 40 points; logs every question the table asks and every delegate call.
// A plain object, not a node: the table must take any object as its source.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit Rows(unsigned int n) : count(n) {}

    Size cellSizeForTable(TableView*) override { return size; }
    unsigned int numberOfCellsInTableView(TableView*) override {
        log.push_back("count");
        return count;
    }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        log.push_back("cell " + std::to_string(idx));
        // The hook runs before a cell is handed over, so it sees the table's offset at the very
        // moment the row is asked for.
        if (onAsk)
            onAsk(table, idx);
        // A freed cell is taken first, and a new one is made only when there is none. This makes
        // created the number of cells that exist for the table, which the tests compare with the
        // used and free ones together.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize(size);
            ++created;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    void tableCellWillRecycle(TableView*, TableViewCell* cell) override {
        ++recycled;
        (void)cell;
    }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    std::vector<std::string> cellsAsked() const {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line != "count")
                out.push_back(line);
        return out;
    }

    unsigned int count;
    Size size{200, 40};
    std::vector<std::string> log, events;
    std::function<void(TableView*, unsigned int)> onAsk;
    int created = 0, recycled = 0, scrolls = 0;

private:
    void note(const char* what, TableViewCell* cell) {
        // The index is written down as text at once, because a recycled cell may stand for another
        // row by the time the test compares the events.
        events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
};

// Reads the state a partial-refresh table builds on.
class ProbeTable : public TableView {
public:
    const std::set<unsigned int>& indices() const { return m_indices; }
    std::size_t usedCount() const { return m_cellsUsed->count(); }
    std::size_t freeCount() const { return m_cellsFreed->count(); }
    TableViewCell* touched() const { return m_touchedCell.get(); }
    // Every visible row asked again without a reload, as a partial refresh does.
    void askVisibleRowsAgain() {
        m_indices.clear();
        scrollViewDidScroll(this);
    }
    // The indices of the cells in use, in their order.
    std::vector<unsigned int> usedIndices() const {
        std::vector<unsigned int> out;
        // The order of the list is kept on purpose. Comparing the result with range() then also
        // proves that the cells in use are sorted by row.
        for (engine::Ref* r : m_cellsUsed->data())
            out.push_back(static_cast<TableViewCell*>(r)->getIdx());
        return out;
    }
    // The cells that are children of the container.
    std::vector<unsigned int> shownIndices() const {
        std::vector<unsigned int> out;
        for (engine::Ref* r : m_container->getChildren()->data())
            if (auto* cell = dynamic_cast<TableViewCell*>(r))
                out.push_back(cell->getIdx());
        // Children stand in the container in the order they were added, which depends on the
        // scrolling so far. Sorting makes the result comparable with usedIndices().
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Both ends are included, so range(0, 4) gives five rows.
std::vector<unsigned int> range(unsigned int first, unsigned int last) {
    std::vector<unsigned int> out;
    for (unsigned int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

class TableViewTest : public scrolltest::ScrollTest {
protected:
    // A 200 x 200 table with its lower-left corner at (100, 100).
    ProbeTable* addTable(Rows* rows, TableViewVerticalFillOrder order = TableViewVerticalFillOrder::TopDown,
                         ScrollViewDirection direction = ScrollViewDirection::Vertical) {
        ProbeTable* table = engine::createNode<ProbeTable>();
        table->initWithViewSize(Size(200, 200));
        table->setPosition(100, 100);
        table->setDirection(direction);
        table->setDataSource(rows);
        table->setDelegate(rows);
        // The fill order is set before the first reload, while the table shows no rows yet.
        // Changing it later lays the rows out again.
        table->setVerticalFillOrder(order);
        scene->addChild(table);
        table->reloadData();
        return table;
    }
};

TEST_F(TableViewTest, MakesCellsOnlyForTheVisibleRowsAskingTheCountFirst) {
    Rows rows(100);
    ProbeTable* table = addTable(&rows);
    ASSERT_FALSE(rows.log.empty());
    EXPECT_EQ(rows.log.front(), "count");
    EXPECT_EQ(rows.cellsAsked(),
              (std::vector<std::string>{"cell 0", "cell 1", "cell 2", "cell 3", "cell 4"}));
    EXPECT_EQ(table->getContentSize(), Size(200, 4000));
    // The content is 100 x 40 = 4000 high, and its top meets the top of the view at 200 - 4000 =
    // -3800. Row 0 then stands at 4000 - 40 = 3960. Row 5 ends exactly at the lower edge of the
    // view, at 3800, and gets no cell.
    EXPECT_EQ(table->getContentOffset(), Point(0, -3800)) << "a top-down table starts at its top";
    EXPECT_EQ(table->usedIndices(), range(0, 4));
    EXPECT_EQ(table->shownIndices(), range(0, 4));
    EXPECT_EQ(table->indices(), (std::set<unsigned int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 3960)) << "row 0 hangs from the top";
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Point(0, 3800));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

// The rows a 200-point view shows of a top-down table of 40-point rows, from its offset.
std::vector<unsigned int> visibleTopDownRows(TableView* table) {
    const float height = table->getContentSize().height;
    // Both values are measured down from the top of the content. At offset -3700 the top is 4000 -
    // 3900 = 100 and the bottom 300, so rows 2 (80 to 120) to 7 (280 to 320) are in view. The
    // comparisons below are strict, so a row that merely touches an edge is left out.
    const float top = height - (-table->getContentOffset().y + 200), bottom = top + 200;
    std::vector<unsigned int> out;
    for (unsigned int i = 0; i * 40.0f < height; ++i)
        if (i * 40.0f < bottom && (i + 1) * 40.0f > top)
            out.push_back(i);
    return out;
}

TEST_F(TableViewTest, RecyclesCellsWhileScrollingAndAsksOnlyForRowsInView) {
    Rows rows(100);
    ProbeTable* table = addTable(&rows);
    rows.log.clear();
    table->setContentOffset(Point(0, -3700));
    EXPECT_EQ(rows.cellsAsked(), (std::vector<std::string>{"cell 5", "cell 6", "cell 7"}));
    EXPECT_EQ(table->usedIndices(), range(2, 7));
    EXPECT_EQ(rows.recycled, 2);
    EXPECT_EQ(rows.created, 6) << "two of the three new rows reuse the cells of rows 0 and 1";

    // A drag and its glide through the dispatcher: every row asked for is in
    // view when asked, and the container holds exactly the cells in use.
    std::vector<unsigned int> outside;
    rows.onAsk = [&](TableView* t, unsigned int idx) {
        const std::vector<unsigned int> visible = visibleTopDownRows(t);
        if (std::find(visible.begin(), visible.end(), idx) == visible.end())
            outside.push_back(idx);
    };
    rows.log.clear();
    // Nine moves of 20 points raise the offset from -3700 to -3520, and the glide carries it on by
    // nearly 400 more. That passes about fourteen rows.
    testsupport::drag(Point(200, 110), Point(200, 290), 9, 1);
    for (int frame = 0; frame < 120; ++frame) {
        frames.step(kFrame);
        // Checking after each frame catches a cell that is wrong for a moment during the glide,
        // which a check at rest would miss.
        ASSERT_EQ(table->shownIndices(), table->usedIndices()) << "frame " << frame;
        ASSERT_EQ(table->usedIndices(), visibleTopDownRows(table)) << "frame " << frame;
    }
    EXPECT_TRUE(outside.empty());
    EXPECT_GT(rows.cellsAsked().size(), 10u) << "the glide carried the list over many rows";
    // A view of 200 points can touch six rows of 40 at once, as rows 2 to 7 showed, so one spare
    // cell is all that is allowed on top.
    EXPECT_LE(rows.created, 7) << "cells are recycled, not made anew";
    // Each cell made must be either in use or free. A lost cell would make the sum too small, and
    // one kept in both lists would make it too large.
    EXPECT_EQ(table->usedCount() + table->freeCount(), static_cast<std::size_t>(rows.created));
}

TEST_F(TableViewTest, LaysRowsOutByFillOrderAndDirection) {
    struct Case {
        const char* name;
        TableViewVerticalFillOrder order;
        ScrollViewDirection direction;
        Size cell;
        Size content;
        Point offset; // where a reload leaves the content
        std::vector<unsigned int> used;
        Point firstRows; // the offset that shows rows 0 and 1
        Point row0, row1;
    };
    // Bottom-up and top-down tables both start at -3800, the top of the content, but bottom-up
    // rows count from below, so rows 95 to 99 are seen first. Horizontal rows are 50 wide, so four
    // of them fill the view and 100 make a width of 5000.
    const std::vector<Case> cases = {
        {"top-down", TableViewVerticalFillOrder::TopDown, ScrollViewDirection::Vertical, Size(200, 40),
         Size(200, 4000), Point(0, -3800), range(0, 4), Point(0, -3800), Point(0, 3960), Point(0, 3920)},
        {"bottom-up", TableViewVerticalFillOrder::BottomUp, ScrollViewDirection::Vertical, Size(200, 40),
         Size(200, 4000), Point(0, -3800), range(95, 99), Point(0, 0), Point(0, 0), Point(0, 40)},
        {"horizontal", TableViewVerticalFillOrder::TopDown, ScrollViewDirection::Horizontal, Size(50, 200),
         Size(5000, 200), Point(0, 0), range(0, 3), Point(0, 0), Point(0, 0), Point(50, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows(100);
        rows.size = c.cell;
        ProbeTable* table = addTable(&rows, c.order, c.direction);
        EXPECT_EQ(table->getContentSize(), c.content);
        EXPECT_EQ(table->getContentOffset(), c.offset);
        EXPECT_EQ(table->usedIndices(), c.used);
        // Rows 0 and 1 brought into view to read where they stand.
        table->setContentOffset(c.firstRows);
        // A row out of view has no cell, so cellAtIndex would give null here for the bottom-up
        // table without the new offset.
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        ASSERT_NE(table->cellAtIndex(1), nullptr);
        EXPECT_EQ(table->cellAtIndex(0)->getPosition(), c.row0);
        EXPECT_EQ(table->cellAtIndex(1)->getPosition(), c.row1);
        table->removeFromParent();
    }

    // Changing the fill order of a table that shows rows lays them out again.
    Rows rows(3);
    ProbeTable* table = addTable(&rows, TableViewVerticalFillOrder::BottomUp);
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 0));
    table->setVerticalFillOrder(TableViewVerticalFillOrder::TopDown);
    // Three rows make a content of 120, and counted from the top row 0 stands at 120 - 40 = 80
    // instead of 0.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 80));
    EXPECT_EQ(table->shownIndices(), range(0, 2));
}

TEST_F(TableViewTest, AReloadKeepsNoStaleCell) {
    Rows rows(100);
    ProbeTable* table = addTable(&rows);
    table->setContentOffset(Point(0, -2000));
    // The view shows content from 2000 to 2200, which is 1800 to 2000 down from the top. Divided
    // by 40, that gives rows 45 to 49.
    ASSERT_EQ(table->usedIndices(), range(45, 49));
    // Scrolling here has already recycled the first rows, so the reload is judged by the
    // difference, the five cells that were in use.
    const int recycledBefore = rows.recycled;

    rows.count = 3;
    rows.log.clear();
    table->reloadData();
    EXPECT_EQ(rows.log.front(), "count");
    EXPECT_EQ(rows.cellsAsked(), (std::vector<std::string>{"cell 0", "cell 1", "cell 2"}));
    EXPECT_EQ(table->usedIndices(), range(0, 2));
    EXPECT_EQ(table->shownIndices(), range(0, 2)) << "the container holds no cell of the old rows";
    EXPECT_EQ(table->indices(), (std::set<unsigned int>{0, 1, 2}));
    EXPECT_EQ(rows.recycled - recycledBefore, 5);
    EXPECT_EQ(table->getContentSize(), Size(200, 120));
    // With content lower than the view the same formula gives a positive offset: 200 - 120 = 80.
    EXPECT_EQ(table->getContentOffset(), Point(0, 80)) << "three rows stand at the top of the view";
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 80));
    EXPECT_EQ(table->usedCount() + table->freeCount(), static_cast<std::size_t>(rows.created));

    rows.count = 0;
    rows.log.clear();
    table->reloadData();
    // Without rows the source must not be asked for a cell at all, since no index would be valid.
    EXPECT_TRUE(rows.cellsAsked().empty());
    EXPECT_TRUE(table->shownIndices().empty());
    EXPECT_TRUE(table->indices().empty());
    EXPECT_EQ(table->getContentSize(), Size(0, 0));
}

TEST_F(TableViewTest, UpdatesOrRemovesTheCellOfOneRow) {
    Rows rows(100);
    ProbeTable* table = addTable(&rows, TableViewVerticalFillOrder::BottomUp);
    table->setContentOffset(Point(0, 0));
    ASSERT_EQ(table->usedIndices(), range(0, 4));

    rows.log.clear();
    table->updateCellAtIndex(2);
    EXPECT_EQ(rows.cellsAsked(), (std::vector<std::string>{"cell 2"}));
    EXPECT_EQ(table->usedIndices(), range(0, 4));
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(0, 80));
    // With the index set emptied every row in view is asked again, each cell replaced, none doubled.
    rows.log.clear();
    table->askVisibleRowsAgain();
    EXPECT_EQ(rows.cellsAsked(),
              (std::vector<std::string>{"cell 0", "cell 1", "cell 2", "cell 3", "cell 4"}));
    EXPECT_EQ(table->shownIndices(), range(0, 4));
    EXPECT_EQ(table->usedIndices(), range(0, 4));
    // All five cells were in use when the rows were asked for again. The number stays at 5 only if
    // the old cell of a row is freed before the source is asked, because otherwise dequeueCell()
    // would have nothing to give and a sixth would be made.
    EXPECT_EQ(rows.created, 5);

    rows.log.clear();
    table->updateCellAtIndex(50); // out of view, placed all the same
    // With 100 rows the last index is 99, so this call is ignored and the source is not asked.
    table->updateCellAtIndex(100);
    EXPECT_EQ(rows.cellsAsked(), (std::vector<std::string>{"cell 50"}));
    EXPECT_EQ(table->usedIndices(), (std::vector<unsigned int>{0, 1, 2, 3, 4, 50}));
    table->setContentOffset(Point(0, 0)); // the scroll reaction takes the stray row back
    EXPECT_EQ(table->usedIndices(), range(0, 4));

    // Row 1 dropped by the source: the rows after it move down into its place.
    TableViewCell* third = table->cellAtIndex(2);
    // The count has to drop before the removal, because the table takes its new height from the
    // source: 99 x 40 = 3960.
    rows.count = 99;
    rows.log.clear();
    table->removeCellAtIndex(1);
    // The cell of row 2 is kept and becomes row 1, moving from 80 to 40. Old rows 2 to 4 now fill
    // places 1 to 3, which leaves row 4 as the one to ask for.
    EXPECT_EQ(table->cellAtIndex(1), third);
    EXPECT_EQ(third->getPosition(), Point(0, 40));
    EXPECT_EQ(rows.cellsAsked(), (std::vector<std::string>{"cell 4"})) << "only the row that came into view";
    EXPECT_EQ(table->usedIndices(), range(0, 4));
    EXPECT_EQ(table->shownIndices(), range(0, 4));
    EXPECT_EQ(table->getContentSize(), Size(200, 3960));
}

TEST_F(TableViewTest, ATapOnARowTellsTheDelegateAndADragOnlyHighlights) {
    struct Case {
        const char* name;
        std::function<void()> touches;
        std::vector<std::string> events;
    };
    // Row 0 of the top-down table spans y 260 to 300 on screen, row 1 220 to 260.
    const std::vector<Case> cases = {
        {"tap", [] { testsupport::tap(Point(200, 280), 1); }, {"highlight 0", "unhighlight 0", "touched 0"}},
        {"tap on row 1",
         [] { testsupport::tap(Point(200, 250), 1); },
         {"highlight 1", "unhighlight 1", "touched 1"}},
        {"drag",
         [] { testsupport::drag(Point(200, 280), Point(200, 250), 2, 1); },
         {"highlight 0", "unhighlight 0"}},
        {"lifted outside the table",
         [] {
             testsupport::touchBegan(1, Point(200, 280));
             testsupport::touchEnded(1, Point(50, 50));
         },
         {"highlight 0", "unhighlight 0"}},
        {"cancelled",
         [] {
             testsupport::touchBegan(1, Point(200, 280));
             testsupport::touchCancelled(1, Point(200, 280));
         },
         {"highlight 0", "unhighlight 0"}},
        {"second finger",
         [] {
             testsupport::touchBegan(1, Point(200, 280));
             testsupport::touchBegan(2, Point(200, 250));
             testsupport::touchesEnded({{1, Point(200, 280)}, {2, Point(200, 250)}});
         },
         {"highlight 0", "unhighlight 0"}},
        {"outside the table", [] { testsupport::tap(Point(50, 280), 1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows(100);
        ProbeTable* table = addTable(&rows);
        c.touches();
        EXPECT_EQ(rows.events, c.events);
        // However the touch ended, the table must have let go of the touched cell, or the next
        // touch would start with an old one.
        EXPECT_EQ(table->touched(), nullptr);
        // The drag case can leave the content moving, so it is brought to rest before the table is
        // taken off.
        settle(table);
        table->removeFromParent();
    }

    // A row recycled while the finger is on it is not reported as touched.
    Rows rows(100);
    ProbeTable* table = addTable(&rows);
    testsupport::touchBegan(1, Point(200, 280));
    // Two rows still put row 0 at y 260 to 300, so the finger at 280 is over row 0 when it lifts.
    // The cell that was touched has been recycled though, so the reload takes the highlight off
    // and the lift reports nothing.
    rows.count = 2;
    table->reloadData();
    testsupport::touchEnded(1, Point(200, 280));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

} // namespace
