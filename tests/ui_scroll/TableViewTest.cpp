#include <gtest/gtest.h>

#include <algorithm>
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

    Size cellSizeForTable(TableView*) override { return Size(200, 40); }
    unsigned int numberOfCellsInTableView(TableView*) override {
        log.push_back("count");
        return count;
    }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        log.push_back("cell " + std::to_string(idx));
        asked.push_back(idx);
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize(Size(200, 40));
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
    std::vector<std::string> log, events;
    std::vector<unsigned int> asked;
    int created = 0, recycled = 0, scrolls = 0;

private:
    void note(const char* what, TableViewCell* cell) {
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
    // The indices of the cells in use, in their order.
    std::vector<unsigned int> usedIndices() const {
        std::vector<unsigned int> out;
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
        std::sort(out.begin(), out.end());
        return out;
    }
};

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
    EXPECT_EQ(table->getContentOffset(), Point(0, -3800)) << "a top-down table starts at its top";
    EXPECT_EQ(table->usedIndices(), range(0, 4));
    EXPECT_EQ(table->shownIndices(), range(0, 4));
    EXPECT_EQ(table->indices(), (std::set<unsigned int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 3960)) << "row 0 hangs from the top";
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Point(0, 3800));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

} // namespace
