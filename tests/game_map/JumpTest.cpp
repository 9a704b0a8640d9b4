// The length of a leap over the walk grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "WorldFixture.h"

namespace {

constexpr int kJumpCell = 20;

} // namespace

class JumpTest : public WorldTest {};

TEST_F(JumpTest, ALeapLandsOnTheFarthestOpenCellWithinItsReach) {
    // 20 columns, 20 rows of 20 pixels; the player stands in cell (5, 5)
    // counted from the bottom. Row strings are the server's, top first.
    std::vector<std::string> rows(20, std::string(20, '0'));
    rows[19 - 5][11] = '1'; // the 6th cell to the right
    rows[19 - 9][1] = '1';  // the 4th cell up and left
    rows[19 - 8][2] = '1';  // the 3rd
    temp.write("package/xml/map.xml", mapfixture::gridFile(kJumpCell, rows));
    GameMap* map = GameMap::getInstance();
    map->initData(999, "", "xml/map.xml", engine::Point(0, 0));
    scene->addChild(map);
    engine::RefPtr<engine::Node> player(engine::Node::create());
    player->setPosition(engine::Point(5 * kJumpCell + 10, 5 * kJumpCell + 10));

    const struct {
        int direction;
        float distance;
        int cells;
    } cases[] = {
        {2, 120, 5}, // the 6th cell is blocked
        {6, 120, 5}, // leftwards only five cells are inside the grid
        {0, 120, 6}, // straight up
        {3, 120, 4}, // diagonal: trunc(120 x 0.7071 / 20)
        {7, 120, 2}, // up-left: the 4th and 3rd cells are blocked
        {2, 0, 0},   // no distance
        {2, 19, 0},  // less than a cell
        {4, 400, 5}, // downwards the grid ends after five cells
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(map->getMoveDistance(c.direction, c.distance, player.get()), c.cells);
    }
}
