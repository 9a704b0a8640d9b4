// The walk-grid file, the point queries, the conversions and the nearest-cell search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_map/MapFixture.h"

using mapfixture::gridFile;
using mapfixture::tile;

namespace {

std::string sizes(int w, int h, int columns, int rows) {
    return "gridW=\"" + std::to_string(w) + "\" gridH=\"" + std::to_string(h) + "\" grid_h=\"" +
           std::to_string(columns) + "\" grid_v=\"" + std::to_string(rows) + "\"";
}

} // namespace

TEST_F(MapTest, GridHReplacesGridWAndRowsCountFromTheTop) {
    // The first two levels are found by position, whatever their names.
    std::string entries = tile(0, 0, 2, 0);
    ASSERT_EQ(load("<a><b><c " + sizes(16, 15, 2, 40) + "/></b><d>" + entries + "</d></a>"), 1);
    EXPECT_EQ(grid.getSquareSize(), 15);
    EXPECT_EQ(grid.getColumns(), 2);
    EXPECT_EQ(grid.getRows(), 40);
    EXPECT_EQ(grid.cellValue(0, 39), 2);
    EXPECT_EQ(grid.getMapSize().width, 30);
    EXPECT_EQ(grid.getMapSize().height, 600);
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(MapTest, ReadsEveryCellBackWithItsCover) {
    // s + 10 x m at [x][rows - y - 1]; after the first "tile" any element name counts.
    std::string entries;
    int n = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x, ++n) {
            std::string e = tile(x, y, n % 3, n % 4);
            if (n > 0)
                e.replace(1, 4, "cell");
            entries += e;
        }
    ASSERT_EQ(load(gridFile(sizes(20, 20, 4, 3), entries)), 1);
    n = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x, ++n)
            EXPECT_EQ(grid.cellValue(x, 2 - y), n % 3 + 10 * (n % 4)) << x << "," << y;
}

TEST_F(MapTest, RefusesSizesOutOfRangeAndLeavesTheEmptyState) {
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"cell size 0", gridFile(sizes(0, 0, 4, 4), tile(0, 0, 0, 0))},
        {"no sizes", gridFile("", tile(0, 0, 0, 0))},
        {"no columns", gridFile(sizes(15, 15, 0, 4), tile(0, 0, 0, 0))},
        {"side above 4096", gridFile(sizes(15, 15, 4097, 1), tile(0, 0, 0, 0))},
        {"too many cells", gridFile(sizes(15, 15, 2048, 1024), tile(0, 0, 0, 0))},
        {"negative rows", gridFile(sizes(15, 15, 4, -3), tile(0, 0, 0, 0))},
        {"not XML", "<map><head><grid"},
        {"no header", "<map/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good grid first, so that a failed load visibly drops it.
        ASSERT_EQ(load(gridFile(15, {"00", "00"})), 1);
        engine::clearMessageBoxes();
        EXPECT_EQ(load(c.file), 0);
        EXPECT_EQ(reportCount(), 1u);
        EXPECT_FALSE(grid.isLoaded());
        EXPECT_EQ(grid.isNoWalk(engine::Point(1, 1)), 0);
        EXPECT_FALSE(grid.checkPoint(1, 1));
        EXPECT_FALSE(grid.isTran(engine::Point(1, 1)));
        EXPECT_EQ(grid.findPath(1, 1, 1, 20, 1), WalkGrid::nonexistent);
        EXPECT_EQ(grid.getSquareSize(), WalkGrid::defaultSquareSize);
    }
    EXPECT_EQ(grid.loadMapData("xml/missing.xml"), 0);
    EXPECT_EQ(reports("xml/missing.xml"), 1u);
}

TEST_F(MapTest, EntriesOutsideTheGridAreSkippedWithOneReport) {
    const std::string entries = tile(0, 0, 0, 0) + tile(5, 0, 0, 0) + tile(0, -1, 0, 0) +
                                "<tile y=\"1\" s=\"0\" m=\"0\"/>" + "<tile x=\"1\" y=\"1\" m=\"1\"/>" +
                                "<tile x=\"0\" y=\"1\" s=\"2\"/>";
    ASSERT_EQ(load(gridFile(sizes(15, 15, 3, 3), entries)), 1);
    EXPECT_EQ(reportCount(), 1u);
    EXPECT_EQ(reports("3 entries"), 1u);
    EXPECT_EQ(grid.cellValue(0, 2), 0);  // x 0, y 0
    EXPECT_EQ(grid.cellValue(1, 1), 11); // no "s": blocked, with its cover
    EXPECT_EQ(grid.cellValue(0, 1), 2);  // no "m": no cover
    EXPECT_EQ(grid.cellValue(2, 0), 1);  // named by no entry: blocked
}

TEST_F(MapTest, ReadsNoMoreEntriesThanCells) {
    // The third entry would overwrite the first; only columns x rows are read.
    ASSERT_EQ(load(gridFile(sizes(15, 15, 2, 1), tile(0, 0, 0, 0) + tile(1, 0, 2, 0) + tile(0, 0, 1, 0))), 1);
    EXPECT_EQ(grid.cellValue(0, 0), 0);
}

TEST_F(MapTest, QueriesAndConversions) {
    // 40 rows of cell size 15; the server's row 0 is the top. Three covered
    // cells in the bottom row: 11 at column 0, 10 at column 1, 20 at column 2.
    std::string entries;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 4; ++x) {
            int s = 0, m = 0;
            if (y == 39 && x == 0)
                s = 1, m = 1;
            else if (y == 39 && x == 1)
                m = 1;
            else if (y == 39 && x == 2)
                m = 2;
            else if (x == 3)
                s = 2;
            entries += tile(x, y, s, m);
        }
    ASSERT_EQ(load(gridFile(sizes(15, 15, 4, 40), entries)), 1);

    const struct {
        engine::Point point;
        int noWalk;
        bool walkPoint, tran;
    } queries[] = {
        {{1, 1}, 3, false, true},     // 11: blocked, covered
        {{16, 1}, 2, false, true},    // 10: open, cover 1
        {{31, 1}, 1, true, true},     // 20: open, cover 2 (class 0, but raw 20)
        {{31, 20}, 1, true, false},   // 0
        {{46, 20}, 1, true, false},   // 2: the second region
        {{60, 20}, 0, false, false},  // past the right edge
        {{-1, 20}, 0, false, false},  // left of the map
        {{10, 600}, 0, false, false}, // past the top
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(testing::Message() << q.point.x << "," << q.point.y);
        EXPECT_EQ(grid.isNoWalk(q.point), q.noWalk);
        EXPECT_EQ(grid.checkPoint(q.point), q.walkPoint);
        EXPECT_EQ(grid.isTran(q.point), q.tran);
    }
    EXPECT_TRUE(grid.isPalyerArrive(engine::Point(31, 20)));
    EXPECT_FALSE(grid.isPalyerArrive(engine::Point(46, 20)));
    EXPECT_TRUE(grid.checkPoint(59.9f, 599.9f));
    EXPECT_FALSE(grid.checkPoint(60.f, 1.f));
    EXPECT_EQ(grid.getYPath(engine::Point(0, 44)), 2);

    const engine::Point corner = grid.convertNetPointToLocalPoint(engine::Point(0, 0));
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 585);
    const engine::Point centre = grid.ChangeMapPoint(engine::Point(0, 0));
    EXPECT_FLOAT_EQ(centre.x, 7.5f);
    EXPECT_FLOAT_EQ(centre.y, 592.5f);
    const engine::Point net = grid.getNetPoint(engine::Point(20, 592));
    EXPECT_EQ(net.x, 1);
    EXPECT_EQ(net.y, 0);

    // Inside and of the class: unchanged; else the centre of the nearest cell
    // of that raw value; outside: (0, 0) and a log line.
    const engine::Point same = grid.correctionPoint(engine::Point(31, 20), 0);
    EXPECT_EQ(same.x, 31);
    EXPECT_EQ(same.y, 20);
    const engine::Point moved = grid.correctionPoint(engine::Point(50, 20), 0);
    EXPECT_EQ(moved.x, 37.5f);
    EXPECT_EQ(moved.y, 37.5f);
    const engine::Point outside = grid.correctionPoint(engine::Point(70, 20), 0);
    EXPECT_EQ(outside.x, 0);
    EXPECT_EQ(outside.y, 0);
    EXPECT_TRUE(log->contains("player point is errro!!!"));
}

TEST_F(MapTest, RingVisitsTopRowThenBottomRowThenLeftThenRight) {
    // A 5 x 5 grid of 0 around the centre (2, 2); one cell on the radius-1 ring
    // gets value 7 per case, and a second 7 shows which of two wins.
    struct Case {
        std::vector<std::pair<int, int>> sevens;
        int column, row;
    };
    const Case cases[] = {
        {{{3, 3}, {1, 3}}, 1, 3},             // top row, ascending columns
        {{{3, 1}, {2, 3}}, 2, 3},             // the top row before the bottom row
        {{{1, 1}, {1, 2}}, 1, 1},             // the bottom row before the left column
        {{{3, 2}, {1, 2}}, 1, 2},             // the left column before the right one
        {{{3, 2}}, 3, 2},         {{}, 2, 2}, // none: the centre
    };
    for (const Case& c : cases) {
        std::string entries;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                int s = 0;
                for (const auto& seven : c.sevens)
                    if (seven.first == x && seven.second == 4 - y)
                        s = 7;
                entries += tile(x, y, s, 0);
            }
        ASSERT_EQ(load(gridFile(sizes(10, 10, 5, 5), entries)), 1);
        const engine::Point p = grid.getCircumferencePoint(engine::Point(2, 2), 1, 7);
        EXPECT_EQ(p.x, c.column) << c.sevens.size();
        EXPECT_EQ(p.y, c.row) << c.sevens.size();
    }
}

TEST_F(MapTest, NearestCellGrowsTheRingAndGivesTheCellBackWhenNoneHasTheValue) {
    ASSERT_EQ(load(gridFile(10, {"20000", "00000", "00000", "00000", "00001"})), 1);
    const engine::Point two = grid.getShortThroughSquare(engine::Point(4, 0), 2);
    EXPECT_EQ(two.x, 0);
    EXPECT_EQ(two.y, 4);
    EXPECT_TRUE(log->contains("++++++++++++++++++++("));
    const engine::Point none = grid.getShortThroughSquare(engine::Point(1, 1), 5);
    EXPECT_EQ(none.x, 1);
    EXPECT_EQ(none.y, 1);
}
