// The A* search of the own player's pathfinder and its read-out.
#include <gtest/gtest.h>

#include <vector>

#include "bench/PathChain.h"
#include "game_map/MapFixture.h"

namespace {

constexpr int kId = 1;

// Cell size 10. Two regions: class 0 on the left, class 2 in the two right
// columns; the blocked cells (1, 3) and (0, 2) touch only at a corner.
const std::vector<std::string> kTwoRegions = {
    "00022", // row 4
    "01022", // row 3
    "10022", // row 2
    "00022", // row 1
    "00022", // row 0
};
const std::vector<std::string> kOpen = {"00000", "00000", "00000", "00000", "00000"};

// The pixel centre of a cell.
int px(int cell) {
    return cell * 10 + 5;
}

// An open field of 200 x 200 cells whose cell (150, 150) is walled in by a ring of blocked cells. A search
// for it floods the whole field, and the flood's edge holds more cells than the open list's first block.
constexpr int kField = 200;
constexpr int kWalledIn = 150;
std::vector<std::string> walledInField() {
    std::vector<std::string> rows(kField, std::string(kField, '0'));
    for (int column = kWalledIn - 1; column <= kWalledIn + 1; ++column)
        for (int row = kWalledIn - 1; row <= kWalledIn + 1; ++row)
            if (column != kWalledIn || row != kWalledIn)
                rows[kField - 1 - row][column] = '1'; // server rows count from the top
    return rows;
}

class PathSearch : public MapTest {
protected:
    void loadGrid(const std::vector<std::string>& rows) {
        ASSERT_EQ(load(mapfixture::gridFile(10, rows)), 1);
        grid.initializePathfinder();
    }
    // Searches from cell to cell and, as the walker does, stores the result.
    int search(int fromColumn, int fromRow, int toColumn, int toRow) {
        const int result = grid.findPath(kId, px(fromColumn), px(fromRow), px(toColumn), px(toRow));
        grid.setPathStatus(kId, result);
        return result;
    }
    bool chainFrom(int column, int row, int toColumn, int toRow) const {
        return pathcheck::isWalkableChain([this](int c, int r) { return grid.cellValue(c, r); },
                                          grid.getWalkable(), column, row, toColumn, toRow,
                                          grid.getPathBank(kId));
    }
};

} // namespace

TEST_F(PathSearch, TargetsWithoutASearchKeepOrResetTheWalkersPoint) {
    loadGrid(kTwoRegions);
    const struct {
        const char* what;
        int targetX, targetY;
        int pathX, pathY; // the walker's next point afterwards
        bool cannotReachMessage;
    } cases[] = {
        {"same cell", 8, 9, 5, 5, false},
        {"blocked target", px(1), px(3), 5, 5, true},
        {"target right of the grid", 55, 5, 5, 5, true},
        {"target below the grid", 5, -3, 5, 5, true},
        {"other region: searched, not found", px(4), px(0), 99, 98, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid.setCannotReachMessage(true);
        grid.setPathStatus(kId, WalkGrid::notStarted);
        grid.readPath(kId, 99, 98, 1.0f); // parks the next point at (99, 98)
        EXPECT_EQ(grid.findPath(kId, 5, 5, c.targetX, c.targetY), WalkGrid::nonexistent);
        EXPECT_EQ(grid.getPathX(kId), c.pathX);
        EXPECT_EQ(grid.getPathY(kId), c.pathY);
        EXPECT_EQ(grid.getCannotReachMessage(), c.cannotReachMessage);
    }
}

TEST_F(PathSearch, NeverCutsTheCornerOfTwoBlockedCells) {
    loadGrid(kTwoRegions);
    ASSERT_EQ(search(0, 3, 1, 2), WalkGrid::found);
    // The diagonal (0, 3) -> (1, 2) passes between the two blocked cells.
    EXPECT_GT(grid.getPathLength(kId), 1);
    EXPECT_TRUE(chainFrom(0, 3, 1, 2));
}

TEST_F(PathSearch, DiagonalAndStraightStepsCostTheSame) {
    loadGrid(kOpen);
    ASSERT_EQ(search(0, 0, 4, 4), WalkGrid::found);
    EXPECT_EQ(grid.getPathLength(kId), 4);
    EXPECT_EQ(grid.getGCost(4, 4), 40);
    EXPECT_EQ(grid.getPathBank(kId), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
    ASSERT_EQ(search(0, 0, 4, 0), WalkGrid::found);
    EXPECT_EQ(grid.getGCost(4, 0), 40);
    // Walking order, the start left out, the target last.
    EXPECT_EQ(grid.getPathBank(kId), (std::vector<int>{1, 0, 2, 0, 3, 0, 4, 0}));
}

TEST_F(PathSearch, StaysInTheWalkableClass) {
    loadGrid(kTwoRegions);
    ASSERT_EQ(search(0, 0, 2, 4), WalkGrid::found);
    EXPECT_TRUE(chainFrom(0, 0, 2, 4));
    EXPECT_EQ(search(0, 0, 3, 4), WalkGrid::nonexistent);

    grid.setWalkable(2);
    ASSERT_EQ(search(4, 4, 3, 0), WalkGrid::found);
    EXPECT_TRUE(chainFrom(4, 4, 3, 0));
    EXPECT_EQ(search(4, 4, 2, 0), WalkGrid::nonexistent);
}

TEST_F(PathSearch, ReadPathAdvancesWithinToleranceAndFinishesAtTheLastPoint) {
    loadGrid(kOpen);
    // The search's own read-out sees the status from before it: not walking,
    // so the next point is the start.
    ASSERT_EQ(search(0, 0, 2, 0), WalkGrid::found);
    EXPECT_EQ(grid.getPathLocation(kId), 0);
    EXPECT_EQ(grid.getPathX(kId), 5);
    EXPECT_EQ(grid.readPathX(kId, 1), 15);
    EXPECT_EQ(grid.readPathX(kId, 3), 0);
    EXPECT_EQ(grid.readPathY(kId, 0), 0);

    const struct {
        int x, y;
        int location, pathX, status;
    } frames[] = {
        {5, 5, 1, 15, WalkGrid::found},        // the first point is taken at once
        {10, 5, 1, 15, WalkGrid::found},       // 5 px away: not yet
        {14, 6, 2, 25, WalkGrid::found},       // within 2 px: on to the target
        {24, 5, 2, 25, WalkGrid::notStarted},  // within 2 px of the last point: done
        {30, 31, 2, 30, WalkGrid::notStarted}, // finished: the point follows the walker
    };
    for (const auto& f : frames) {
        grid.readPath(kId, f.x, f.y, 2.0f);
        EXPECT_EQ(grid.getPathLocation(kId), f.location) << f.x;
        EXPECT_EQ(grid.getPathX(kId), f.pathX) << f.x;
        EXPECT_EQ(grid.getPathStatus(kId), f.status) << f.x;
    }

    // A walker already walking gets its first point from the search itself.
    grid.setPathStatus(kId, WalkGrid::found);
    ASSERT_EQ(grid.findPath(kId, px(0), px(0), px(0), px(3)), WalkGrid::found);
    EXPECT_EQ(grid.getPathLocation(kId), 1);
    EXPECT_EQ(grid.getPathY(kId), 15);
}

TEST_F(PathSearch, MarkersAreWipedOncePastTheLimit) {
    loadGrid(kTwoRegions);
    EXPECT_EQ(grid.getClosedMarker(), WalkGrid::firstClosedMarker);
    ASSERT_EQ(search(0, 0, 2, 4), WalkGrid::found);
    EXPECT_EQ(grid.getOpenMarker(), 11);
    EXPECT_EQ(grid.getClosedMarker(), 12);

    // After the 499,996th search the next one wipes every cell's marker and
    // runs with 11 and 12 again; without the wipe the cells the first search
    // left open (11) or closed (12) would still count as such.
    grid.setClosedMarker(10 + 2 * 499996);
    ASSERT_EQ(search(0, 0, 2, 0), WalkGrid::found);
    EXPECT_EQ(grid.getOpenMarker(), 11);
    EXPECT_EQ(grid.getClosedMarker(), 12);
    EXPECT_EQ(grid.getPathBank(kId), (std::vector<int>{1, 0, 2, 0}));

    // After the 499,995th the marker is 1,000,000: not above the limit yet.
    grid.setClosedMarker(10 + 2 * 499995);
    ASSERT_EQ(search(0, 0, 2, 4), WalkGrid::found);
    EXPECT_EQ(grid.getClosedMarker(), 1000002);
}

TEST_F(PathSearch, AGoalNoneReachesOnAFieldThatGrowsTheOpenListIsNoneAndTheNextSearchFinds) {
    loadGrid(walledInField());
    ASSERT_EQ(grid.openListCapacity(), WalkGrid::initialOpenList);
    EXPECT_EQ(search(5, 5, kWalledIn, kWalledIn), WalkGrid::nonexistent);
    EXPECT_GT(grid.openListCapacity(), WalkGrid::initialOpenList) << "the flood outgrew the first block";
    EXPECT_EQ(reportCount(), 0u);
    // 185 steps along the bottom row.
    ASSERT_EQ(search(5, 5, 190, 5), WalkGrid::found);
    EXPECT_EQ(grid.getPathLength(kId), 185);
    EXPECT_TRUE(chainFrom(5, 5, 190, 5));
}

TEST_F(PathSearch, AnOpenListThatCannotGrowEndsTheSearchAsNoneWithOneReportAndTheNextSearchFinds) {
    loadGrid(walledInField());
    grid.failOpenListGrowth(true);
    grid.setPathStatus(kId, WalkGrid::notStarted);
    grid.readPath(kId, 99, 98, 1.0f); // parks the next point at (99, 98)
    EXPECT_EQ(grid.findPath(kId, px(5), px(5), px(kWalledIn), px(kWalledIn)), WalkGrid::nonexistent);
    EXPECT_EQ(reports("open list"), 1u);
    EXPECT_EQ(grid.openListCapacity(), WalkGrid::initialOpenList);
    // As for a blocked target: the walker's next point is where it stands.
    EXPECT_EQ(grid.getPathX(kId), px(5));
    EXPECT_EQ(grid.getPathY(kId), px(5));

    // A search whose open list fits its first block still finds, the growth failing or not; once the list
    // can grow again, the flood runs to its end.
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "growth failing" : "growth back");
        grid.failOpenListGrowth(failing);
        ASSERT_EQ(search(5, 5, 190, 5), WalkGrid::found);
        EXPECT_EQ(grid.getPathLength(kId), 185);
        EXPECT_TRUE(chainFrom(5, 5, 190, 5));
    }
    EXPECT_EQ(search(5, 5, kWalledIn, kWalledIn), WalkGrid::nonexistent);
    EXPECT_GT(grid.openListCapacity(), WalkGrid::initialOpenList);
    EXPECT_EQ(reports("open list"), 1u);
}
