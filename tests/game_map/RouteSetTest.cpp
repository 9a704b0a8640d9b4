// The per-walker path store and the route-set form of the search.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "game_map/MapFixture.h"
#include "manager/map/RouteSet.h"

namespace {

std::vector<int> columns(const RouteSet* route) {
    std::vector<int> v;
    for (int at = 1; at <= static_cast<int>(route->pathXCount()); ++at)
        v.push_back(route->pathXAt(at));
    return v;
}
std::vector<int> rows(const RouteSet* route) {
    std::vector<int> v;
    for (int at = 1; at <= static_cast<int>(route->pathYCount()); ++at)
        v.push_back(route->pathYAt(at));
    return v;
}

} // namespace

TEST_F(MapTest, RouteSetStoresStepsAsTextAndReadsThemAtTheLocation) {
    engine::RefPtr<RouteSet> route(RouteSet::create());
    ASSERT_TRUE(route);
    EXPECT_EQ(route->m_nStatus, WalkGrid::nonexistent);
    EXPECT_EQ(route->m_nMarker, -1);
    route->addPathX(12);
    route->addPathY(7);
    EXPECT_EQ(static_cast<engine::String*>(route->getPathXList()->objectAtIndex(0))->getString(), "12");
    route->m_nLocation = 1;
    EXPECT_EQ(route->getX(), 12);
    EXPECT_EQ(route->getY(), 7);
    route->m_nLocation = 2;
    EXPECT_EQ(route->getX(), 0);
    EXPECT_EQ(route->getY(), 0);
    route->m_nLocation = 0;
    EXPECT_EQ(route->getX(), 0);

    route->removeAllPath();
    for (int v : {1, 2, 3}) {
        route->addPathX(v);
        route->addPathY(v * 10);
    }
    route->reorder();
    EXPECT_EQ(columns(route.get()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(rows(route.get()), (std::vector<int>{30, 20, 10}));

    // Only an index inside both lists removes anything.
    route->addPathX(9);
    route->removeForIndex(3);
    route->removeForIndex(-1);
    EXPECT_EQ(columns(route.get()), (std::vector<int>{3, 2, 1, 9}));
    route->removeForIndex(1);
    EXPECT_EQ(columns(route.get()), (std::vector<int>{3, 1, 9}));
    EXPECT_EQ(rows(route.get()), (std::vector<int>{30, 10}));
}

TEST_F(MapTest, RouteSearchFillsTheListsInWalkingOrder) {
    ASSERT_EQ(load(mapfixture::gridFile(10, {"0000", "0110", "0000"})), 1);
    engine::RefPtr<RouteSet> route(RouteSet::create());
    route->addPathX(42); // a previous path goes
    route->addPathY(42);
    ASSERT_EQ(grid.findRoutePath(route.get(), 5, 15, 35, 15), WalkGrid::found);
    EXPECT_EQ(route->m_nLength, 5);
    ASSERT_EQ(columns(route.get()).size(), 5u);
    EXPECT_EQ(columns(route.get()).back(), 3);
    EXPECT_EQ(rows(route.get()).back(), 1);
    // Every step leaves row 1 around the blocked pair, the start left out.
    EXPECT_NE(rows(route.get()).front(), 1);
    // The read-out ran once with the status from before the search.
    EXPECT_EQ(route->m_nCurrentX, 5);
    EXPECT_EQ(route->m_nLocation, 0);

    // The same cell again: found while the walker is on its way, else not.
    route->m_nLocation = 1;
    EXPECT_EQ(grid.findRoutePath(route.get(), 35, 15, 36, 16), WalkGrid::found);
    route->m_nLocation = 0;
    EXPECT_EQ(grid.findRoutePath(route.get(), 35, 15, 36, 16), WalkGrid::nonexistent);

    // Blocked or outside targets park the walker at its start.
    for (const int targetX : {15, 45, -5}) {
        route->m_nCurrentX = 99;
        EXPECT_EQ(grid.findRoutePath(route.get(), 5, 5, targetX, 15), WalkGrid::nonexistent) << targetX;
        EXPECT_EQ(route->m_nCurrentX, 5) << targetX;
    }
    WalkGrid empty;
    EXPECT_EQ(empty.findRoutePath(route.get(), 5, 5, 25, 5), WalkGrid::nonexistent);
}

TEST_F(MapTest, RouteReadOutsTestEachAxisOrTheSquaredDistance) {
    ASSERT_EQ(load(mapfixture::gridFile(10, {"0000"})), 1);
    engine::RefPtr<RouteSet> route(RouteSet::create());
    for (int column : {1, 2}) {
        route->addPathX(column);
        route->addPathY(0);
    }
    // 2 px off on both axes with a tolerance of 2.5: each axis is within it,
    // the squared distance (8) is not below 6.25.
    const struct {
        WalkGrid::Arrival arrival;
        int location;
    } cases[] = {{WalkGrid::Arrival::PerAxis, 2}, {WalkGrid::Arrival::Squared, 1}};
    for (const auto& c : cases) {
        route->m_nStatus = WalkGrid::found;
        route->m_nLength = 2;
        route->m_nLocation = 1;
        route->m_nCurrentX = 15;
        route->m_nCurrentY = 5;
        grid.readRoutePath(route.get(), 17, 7, 2.5f, c.arrival);
        EXPECT_EQ(route->m_nLocation, c.location);
        EXPECT_EQ(route->m_nCurrentX, c.location == 2 ? 25 : 15);
        EXPECT_EQ(route->m_nStatus, WalkGrid::found);
    }
    // At the last point the walk ends; afterwards the point follows the walker.
    route->m_nLocation = 2;
    grid.readRoutePath(route.get(), 25, 6, 2.5f, WalkGrid::Arrival::PerAxis);
    EXPECT_EQ(route->m_nStatus, WalkGrid::notStarted);
    grid.readRoutePath(route.get(), 3, 4, 2.5f, WalkGrid::Arrival::PerAxis);
    EXPECT_EQ(route->m_nCurrentX, 3);
    EXPECT_EQ(route->m_nCurrentY, 4);
    EXPECT_EQ(grid.readRoutePathX(route.get(), 3), 0);
    EXPECT_EQ(grid.readRoutePathY(route.get(), 2), 5);
}
