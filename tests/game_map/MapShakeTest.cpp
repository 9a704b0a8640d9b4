#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "WorldFixture.h"

namespace {

class MapShakeTest : public WorldTest {
protected:
    // The map's offsets from where it stood, frame by frame for 0.8 s.
    std::vector<engine::Point> shake(GameMap* map, int strength) {
        const engine::Point start = map->getPosition();
        map->vibration(strength);
        std::vector<engine::Point> offsets;
        for (int i = 0; i < 80; ++i) {
            frames.step(0.01f);
            offsets.push_back(map->getPosition() - start);
        }
        return offsets;
    }
};

} // namespace

TEST_F(MapShakeTest, AWeakerShakeMovesLessAndEveryShakeEndsWhereItStarted) {
    GameMap* map = world(open(20, 10));
    map->stopAllActions();
    const std::vector<engine::Point> strong = shake(map, 1);
    const std::vector<engine::Point> weak = shake(map, 2);
    float widest = 0;
    for (std::size_t i = 0; i < strong.size(); ++i) {
        EXPECT_FLOAT_EQ(strong[i].x, 0);
        EXPECT_NEAR(strong[i].y, 2 * weak[i].y, 1e-3f) << i;
        widest = std::max(widest, std::abs(strong[i].y));
    }
    // The window is 720 high: the first move alone goes 200 x 720 / 540 down.
    EXPECT_GE(widest, 266.0f);
    EXPECT_NEAR(strong.back().y, 0, 1e-3f);
    EXPECT_NEAR(weak.back().y, 0, 1e-3f);

    // A strength of 0 or less would divide by it: nothing moves.
    for (int none : {0, -3})
        for (const engine::Point& offset : shake(map, none))
            EXPECT_EQ(offset, engine::Point(0, 0)) << none;
}

TEST_F(MapShakeTest, TheOtherShakesReturnTooAndTheLightOneWaits) {
    GameMap* map = world(open(20, 10));
    map->stopAllActions();
    const engine::Point start = map->getPosition();
    map->vibration();
    frames.advance(0.59, 0.01f);
    EXPECT_NEAR(map->getPositionY(), start.y, 1e-3f);
    // Near the end of the first move, 0.08 s down.
    frames.advance(0.08, 0.01f);
    EXPECT_LT(map->getPositionY(), start.y);
    frames.advance(0.1, 0.01f);
    EXPECT_NEAR(map->getPositionY(), start.y, 1e-3f);

    map->vibrationNew(1);
    map->vibration(1, 0.2f);
    frames.advance(0.5, 0.01f);
    EXPECT_NEAR(map->getPositionX(), start.x, 1e-3f);
    EXPECT_NEAR(map->getPositionY(), start.y, 1e-3f);
}
