// Recycled lists: the partial refresh of marked rows, the forced refresh,
// clearing every cell, the cell layouts, and groups that follow each other,
// snap by their view size and report touched cells.
#include <set>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CustomTableView.h"
#include "manager/ui/TableViewCellLoader.h"

using engine::Point;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

// Rows of 100 x `rowHeight`, each cell holding a plain node; records the rows asked for.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Rows(unsigned int count, float rowHeight) : count(count), rowHeight(rowHeight) {}
    Size cellSizeForTable(engine::TableView*) override { return Size(100, rowHeight); }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return count; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override {
        asked.push_back(idx);
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            engine::Node* content = engine::Node::create();
            content->setContentSize(Size(100, rowHeight));
            cell = CustomTableViewCell_T<engine::Node*>::create(content);
        }
        return cell;
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override {
        touched.push_back(cell->getIdx());
    }
    std::set<unsigned int> askedSet() const { return {asked.begin(), asked.end()}; }

    unsigned int count;
    float rowHeight;
    std::vector<unsigned int> asked;
    std::vector<unsigned int> touched;
};

class TableViewsTest : public WidgetTest {
protected:
    template <class Table>
    Table* addTable(Rows* rows, Size view, Point at = Point(100, 100), engine::Node* parent = nullptr) {
        Table* table = Table::create();
        table->setViewSize(view);
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->setPosition(at);
        (parent ? parent : static_cast<engine::Node*>(scene))->addChild(table);
        table->reloadData();
        frame();
        return table;
    }
};

TEST_F(TableViewsTest, PartialRefreshAsksOnlyForMarkedVisibleRows) {
    Rows rows(20, 10);
    CustomTableView* table = addTable<CustomTableView>(&rows, Size(100, 60));
    for (unsigned int i = 0; i < 6; ++i)
        ASSERT_NE(table->cellAtIndex(i), nullptr) << i;
    ASSERT_EQ(table->cellAtIndex(7), nullptr);

    rows.asked.clear();
    table->insertReloadIndex(3);
    table->insertReloadIndex(7);
    table->insertReloadIndex(3);
    table->updateViewContent(false);
    EXPECT_EQ(rows.asked, std::vector<unsigned int>{3});
    EXPECT_TRUE(table->getReloadIndices().empty());

    // Row 7 is filled when it scrolls in.
    rows.asked.clear();
    table->setContentOffset(Point(0, table->getContentOffset().y + 30));
    EXPECT_EQ(rows.askedSet().count(7), 1u);

    // Forced: every visible row again, the offset kept.
    const Point offset = table->getContentOffset();
    rows.asked.clear();
    table->forceUpdateViewContent();
    EXPECT_EQ(rows.askedSet(), (std::set<unsigned int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(table->getContentOffset(), offset);

    // A full reload forgets the marks.
    table->insertReloadIndex(15);
    rows.asked.clear();
    table->updateViewContent(true);
    EXPECT_TRUE(table->getReloadIndices().empty());
    EXPECT_EQ(rows.askedSet(), (std::set<unsigned int>{0, 1, 2, 3, 4, 5}));

    // No rows: positions and size only.
    table->clearAllCell();
    rows.count = 0;
    rows.asked.clear();
    table->insertReloadIndex(0);
    table->updateViewContent(false);
    EXPECT_TRUE(rows.asked.empty());
    EXPECT_TRUE(table->getReloadIndices().empty());
    EXPECT_EQ(table->getContentSize().height, 0);
}

TEST_F(TableViewsTest, ClearAllCellFreesEveryCell) {
    Rows rows(20, 10);
    CustomTableView* table = addTable<CustomTableView>(&rows, Size(100, 60));
    table->setContentOffset(Point(0, table->getContentOffset().y + 30)); // some cells go to the pool
    engine::AutoreleasePool::instance().drain();
    const std::size_t live = engine::Ref::liveCount();
    table->clearAllCell();
    engine::AutoreleasePool::instance().drain();
    for (unsigned int i = 0; i < 20; ++i)
        EXPECT_EQ(table->cellAtIndex(i), nullptr);
    EXPECT_EQ(table->dequeueCell(), nullptr);
    // Each cell took its content node with it.
    EXPECT_LT(engine::Ref::liveCount(), live);
    EXPECT_EQ((live - engine::Ref::liveCount()) % 2, 0u);
}

TEST_F(TableViewsTest, CellLayoutsByIdAndUnknownIdsReported) {
    put("20130603/Files/Action/UIItemAction1.ccbi", "node CCLayer\n  size contentSize 80 80\n");
    engine::RefPtr<engine::Node> node = TableViewCellLoader::GetNode(TABLEVIEWCELL_ITEMACTION, nullptr);
    ASSERT_NE(node.get(), nullptr);
    EXPECT_EQ(node->getContentSize(), Size(80, 80));

    capture.clear();
    EXPECT_EQ(TableViewCellLoader::GetNode(static_cast<TableViewCellID>(10), nullptr), nullptr);
    EXPECT_TRUE(capture.contains("not found nID:10"));
    EXPECT_STREQ(TableViewCellLoader::layoutPath(9), "20130603/Files/Social/UIScrollSearchPlayer.ccbi");
}

TEST_F(TableViewsTest, SiblingGroupsFollowInOnePass) {
    Rows rows(50, 10), shortRows(10, 10);
    engine::Node* columns = engine::Node::create();
    scene->addChild(columns);
    std::vector<CustomTableViewGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        groups.push_back(
            addTable<CustomTableViewGroup>(&rows, Size(100, 60), Point(100.0f + 100 * i, 100), columns));
    }
    groups[0]->setContentOffset(Point(0, -120));
    for (CustomTableViewGroup* group : groups)
        EXPECT_EQ(group->getContentOffset(), Point(0, -120));

    // A column whose content clamps the offset differently keeps its own; the others are left alone.
    groups[2]->setDataSource(&shortRows);
    groups[2]->reloadData();
    groups[2]->setBounceable(false);
    groups[0]->setContentOffset(Point(0, -300));
    EXPECT_EQ(groups[0]->getContentOffset(), Point(0, -300));
    EXPECT_EQ(groups[1]->getContentOffset(), Point(0, -300));
    EXPECT_EQ(groups[2]->getContentOffset(), groups[2]->minContainerOffset());

    // Without a parent: reported, nothing else.
    auto* alone = CustomTableViewGroup::create();
    capture.clear();
    alone->followMe();
    EXPECT_TRUE(capture.contains("followMe"));
}

TEST_F(TableViewsTest, GroupSnapsByItsViewHeight) {
    Rows rows(150, 10);
    struct Case {
        float by;
        float rests;
    };
    for (const Case& c : {Case{-70, -900}, Case{-50, -600}, Case{70, -300}}) {
        SCOPED_TRACE(std::to_string(c.by));
        auto* group = addTable<CustomTableViewGroup>(&rows, Size(100, 300));
        group->setContentOffset(Point(0, -600));
        touchBegan(1, Point(150, 250));
        for (int i = 1; i <= 4; ++i)
            touchMoved(1, Point(150, 250 + c.by * i / 4));
        EXPECT_FLOAT_EQ(group->getContentOffset().y, -600 + c.by);
        touchEnded(1, Point(150, 250 + c.by));
        seconds(0.3f);
        EXPECT_FLOAT_EQ(group->getContentOffset().y, c.rests);
        group->removeFromParent();
    }
}

TEST_F(TableViewsTest, GroupReportsATouchedCellOnlyInsideTheTable) {
    Rows rows(20, 10);
    auto* group = addTable<CustomTableViewGroup>(&rows, Size(100, 60));
    touchBegan(1, Point(150, 155));
    touchEnded(1, Point(150, 155));
    ASSERT_EQ(rows.touched.size(), 1u);
    rows.touched.clear();
    touchBegan(1, Point(150, 155));
    touchEnded(1, Point(400, 400));
    EXPECT_TRUE(rows.touched.empty());

    // Hidden before the release: nothing reported, and the touch is let go.
    touchBegan(1, Point(150, 155));
    touchMoved(1, Point(150, 175));
    group->setVisible(false);
    touchEnded(1, Point(150, 175));
    EXPECT_TRUE(rows.touched.empty());
    group->setVisible(true);
    EXPECT_FALSE(group->isDragging());
    touchBegan(2, Point(150, 155));
    EXPECT_TRUE(group->isDragging());
    touchEnded(2, Point(150, 155));
}

} // namespace
