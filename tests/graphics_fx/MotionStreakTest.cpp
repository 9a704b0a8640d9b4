#include "engine/graphics/MotionStreak.h"
#include "FxFixture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

using MotionStreakTest = FxTest;

TEST_F(MotionStreakTest, TakesItsSettingsAndTexture) {
    png("images/danwei.png", 8, 8);
    MotionStreak* streak = MotionStreak::create(0.5f, 32, 32, Colour3B::WHITE, "images/danwei.png");
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getFadeTime(), 0.5f);
    EXPECT_EQ(streak->getMinSeg(), 32);
    EXPECT_EQ(streak->getStroke(), 32);
    EXPECT_EQ(streak->getColor(), Colour3B::WHITE);
    EXPECT_EQ(streak->getTexture(), TextureCache::getInstance()->textureForKey("images/danwei.png"));
    EXPECT_EQ(streak->getMaxPoints(), 32u);

    MotionStreak* yellow = MotionStreak::create(1.2f, -1, 8, Colour3B(255, 255, 0), "images/stroke.png");
    ASSERT_NE(yellow, nullptr); // the picture is missing: no texture, still a streak
    EXPECT_EQ(yellow->getTexture(), nullptr);
    EXPECT_EQ(yellow->getColor(), Colour3B(255, 255, 0));
    EXPECT_FLOAT_EQ(yellow->getMinSeg(), 8.0f / 5);

    EXPECT_EQ(MotionStreak::create(0, 8, 8, Colour3B::WHITE, static_cast<Texture2D*>(nullptr)), nullptr);
}

TEST_F(MotionStreakTest, FollowsItsPositionAndFades) {
    Scene* scene = runScene();
    MotionStreak* streak =
        MotionStreak::create(0.5f, 32, 32, Colour3B::WHITE, static_cast<Texture2D*>(nullptr));
    scene->addChild(streak);
    stepper.step(0.1f);
    EXPECT_TRUE(streak->getPoints().empty()); // nothing until a position is given

    struct Move {
        Point to;
        std::size_t points;
    };
    // Each move is one frame of 0.05 s.
    for (const auto& move : std::vector<Move>{{{0, 0}, 1},
                                              {{10, 0}, 1}, // shorter than the minimum segment
                                              {{40, 0}, 2},
                                              {{50, 0}, 2},
                                              {{80, 0}, 3},
                                              {{45, 20}, 3}, // within twice the segment of the one before
                                              {{120, 40}, 4}}) {
        streak->setPosition(move.to);
        stepper.step(0.05f);
        EXPECT_EQ(streak->getPoints().size(), move.points) << move.to.x << "," << move.to.y;
    }
    EXPECT_EQ(streak->getPoints().back().position, Point(120, 40));
    EXPECT_EQ(streak->getPoints()[0].position, Point(0, 0));
    EXPECT_NEAR(streak->getPoints()[0].life, 1 - 6 * 0.1f, 1e-5);

    // Standing still, the ribbon fades out point by point (each loses 0.1 a frame).
    stepper.steps(4, 0.05f);
    ASSERT_EQ(streak->getPoints().size(), 3u);
    EXPECT_EQ(streak->getPoints()[0].position, Point(40, 0));
    stepper.steps(4, 0.05f);
    EXPECT_EQ(streak->getPoints().size(), 1u);
    // Once the last one has gone, a new ribbon starts where the streak stands.
    stepper.steps(2, 0.05f);
    ASSERT_EQ(streak->getPoints().size(), 1u);
    EXPECT_EQ(streak->getPoints()[0].position, Point(120, 40));
    EXPECT_EQ(streak->getPoints()[0].life, 1);

    streak->setPosition(Point(300, 0));
    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
    stepper.step(0.05f);
    ASSERT_EQ(streak->getPoints().size(), 1u);
    EXPECT_EQ(streak->getPoints()[0].position, Point(300, 0));
}
