/*
 * Checks three moving effects: runners that trace a rectangle or circle, the spark they carry, and
 * a light that circles with a ribbon behind it. A rectangular CNodeStroke has its path from
 * creation, gets its runners and streaks on entering the scene, and moves them only after play().
 * A circle has no stored path; its runners are placed by angle. Motion comes from the stepper one
 * frame at a time, so expected positions follow from the number of frames.
 */
#include <cmath>
#include <deque>
#include <vector>

#include "EffectsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/MotionStreak.h"
#include "manager/effect/CNodeStroke.h"
#include "manager/effect/CParticleStroke.h"
#include "manager/effect/CWeaponLight.h"

using engine::Point;
using engine::RefPtr;
using engine::Size;

namespace {

class StrokeTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        scene = runScene();
    }
    // The result has no owner here: callers put it in a RefPtr or add it to the scene.
    CNodeStroke* rect(const Size& size) {
        return CNodeStroke::create(size, STROKE_TYPE_RECT, 3, STROKE_COUNT_2, STROKE_DIRECTION_CLOCKWISE);
    }
    // The index is not checked and the runners must exist, so call this only once the stroke has
    // been added to the scene.
    static Point runner(CNodeStroke* stroke, std::size_t i) { return stroke->getRunners()[i]->getPosition(); }

    engine::Scene* scene = nullptr;
};

// The range test matters at the corners: (0, -4) lies on the line x = 0 but beyond the edge, so it
// is rejected. Equality is exact, so a point even slightly off the border fails.
bool onBorder(const Point& p, float w, float h) {
    const bool inside = p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h;
    return inside && (p.x == 0 || p.x == w || p.y == 0 || p.y == h);
}

} // namespace

TEST_F(StrokeTest, RectanglePathRunsTheBorderInFourUnitSteps) {
    RefPtr<CNodeStroke> stroke(rect(Size(100, 40)));
    const std::vector<Point>& path = stroke->getPath();
    // 8 up the left edge, 23 along the top, 9 down the right edge, 24 back along the bottom.
    ASSERT_EQ(path.size(), 64u);
    // The indexes below are the first and last point of each side. Steps are 4 within a side, but
    // each side begins at its own offset: the top runs from 4 to 92 (4 + 22 x 4), the right from
    // 38 down to 6, and the bottom from 98 down to 6.
    EXPECT_EQ(path[0], Point(0, 4));
    EXPECT_EQ(path[7], Point(0, 32));
    EXPECT_EQ(path[8], Point(4, 40));
    EXPECT_EQ(path[30], Point(92, 40));
    EXPECT_EQ(path[31], Point(100, 38));
    EXPECT_EQ(path[39], Point(100, 6));
    EXPECT_EQ(path[40], Point(98, 0));
    EXPECT_EQ(path[63], Point(6, 0));
    for (const Point& p : path)
        EXPECT_TRUE(onBorder(p, 100, 40)) << p.x << "," << p.y;

    // Two runners share 64 points, so the second starts 32 further on.
    EXPECT_EQ(stroke->getRunnerIndexes(), (std::vector<int>{0, 32}));
    EXPECT_EQ(stroke->getStrokeCount(), 2);
    // The value 3 passed by rect() reads back as 300.
    EXPECT_FLOAT_EQ(stroke->getValue(), 300);
    EXPECT_FALSE(stroke->isVisible());
    EXPECT_EQ(stroke->getContentSize(), Size(100, 40));
}

TEST_F(StrokeTest, RunnersStayHalfALapApartAndComeRound) {
    CNodeStroke* stroke = rect(Size(100, 40));
    scene->addChild(stroke, 100);
    ASSERT_EQ(stroke->getRunners().size(), 2u);
    ASSERT_EQ(stroke->getChildrenCount(), 4u) << "two runners and their streaks";
    for (const auto& r : stroke->getRunners())
        EXPECT_NE(dynamic_cast<CParticleStroke*>(r->getChildAt(0)), nullptr);
    engine::MotionStreak* streak = stroke->getStreaks()[0].get();
    ASSERT_NE(streak, nullptr);
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 1.2f);
    EXPECT_FLOAT_EQ(streak->getStroke(), 8);
    EXPECT_EQ(streak->getColor(), engine::Colour3B(255, 255, 0));

    stroke->play();
    EXPECT_TRUE(stroke->isPlaying());
    EXPECT_TRUE(stroke->isVisible());
    // These are the places before the first frame. That frame puts the runners on path[0] and
    // path[32], so the second goes from (100, -4) to (100, 34).
    EXPECT_EQ(runner(stroke, 0), Point(0, 4));
    EXPECT_EQ(runner(stroke, 1), Point(100, -4));

    const std::vector<Point> path = stroke->getPath();
    const std::size_t lap = path.size();
    std::vector<Point> first;
    for (std::size_t k = 0; k < lap; ++k) {
        stepper.step(1 / 60.0f);
        EXPECT_EQ(runner(stroke, 0), path[k]);
        // The remainder brings the second runner round the end of the path: at k = 40 it is on (40
        // + 32) % 64 = 8.
        EXPECT_EQ(runner(stroke, 1), path[(k + lap / 2) % lap]);
        EXPECT_EQ(stroke->getStreaks()[1]->getPosition(), runner(stroke, 1));
        if (k == 0)
            first = {runner(stroke, 0), runner(stroke, 1)};
    }
    // Frame 65, one more than the path has points.
    stepper.step(1 / 60.0f);
    EXPECT_EQ(runner(stroke, 0), first[0]) << "back on its first point after one lap";
    EXPECT_EQ(runner(stroke, 1), first[1]);

    stroke->stop();
    EXPECT_FALSE(stroke->isPlaying());
    EXPECT_FALSE(stroke->isVisible());
    const Point stopped = runner(stroke, 0);
    stepper.step(1 / 60.0f);
    EXPECT_EQ(runner(stroke, 0), stopped);
}

TEST_F(StrokeTest, PlayNeedsTheRunningScene) {
    RefPtr<CNodeStroke> stroke(rect(Size(100, 40)));
    // The stroke is in no scene and has no runners yet, so play() logs the message and changes
    // nothing.
    stroke->play();
    EXPECT_TRUE(logged("Not find child or child count != m_kStrokeCount"));
    EXPECT_FALSE(stroke->isPlaying());
    EXPECT_FALSE(stroke->isVisible());

    // Entering later does not start what never played.
    scene->addChild(stroke.get());
    EXPECT_FALSE(stroke->isVisible());
}

TEST_F(StrokeTest, LeavingTheStageKeepsAPlayingStrokeForItsReturn) {
    RefPtr<CNodeStroke> stroke(rect(Size(100, 40)));
    scene->addChild(stroke.get());
    stroke->play();
    // Five frames use path points 0 to 4, which makes point 5 the next one after the return.
    stepper.steps(5, 1 / 60.0f);

    stroke->removeFromParentAndCleanup(false);
    // The playing state outlives the removal while visibility does not; entering again relies on
    // it to show the stroke.
    EXPECT_TRUE(stroke->isPlaying());
    EXPECT_FALSE(stroke->isVisible());

    scene->addChild(stroke.get());
    EXPECT_TRUE(stroke->isVisible());
    // Four and not eight: the earlier runners and streaks must be gone before new ones are made.
    ASSERT_EQ(stroke->getChildrenCount(), 4u) << "runners made afresh, none left over";
    stepper.step(1 / 60.0f);
    // The runners go on from where they were on the path.
    EXPECT_EQ(runner(stroke.get(), 0), stroke->getPath()[5]);

    stroke->stop();
    stroke->removeFromParentAndCleanup(false);
    scene->addChild(stroke.get());
    EXPECT_FALSE(stroke->isVisible()) << "a stopped stroke stays stopped";
}

TEST_F(StrokeTest, AreaTooSmallForAStepHasNoPath) {
    CNodeStroke* stroke = rect(Size(4, 4));
    EXPECT_TRUE(stroke->getPath().empty());
    scene->addChild(stroke);
    stroke->play();
    // An empty path gives no point to move to and no length to wrap by, so the frames must leave
    // the runners on their starting places.
    stepper.steps(3, 1 / 60.0f);
    EXPECT_EQ(runner(stroke, 0), Point(0, 4));
    EXPECT_EQ(runner(stroke, 1), Point(4, -4));
}

TEST_F(StrokeTest, CircleTurnsItsRunnersByTheValue) {
    CNodeStroke* stroke =
        CNodeStroke::create(Size(60, 60), STROKE_TYPE_CIRCLE, 10, STROKE_COUNT_3, STROKE_DIRECTION_CLOCKWISE);
    EXPECT_EQ(stroke->getStrokeCount(), 3);
    EXPECT_TRUE(stroke->getPath().empty());
    scene->addChild(stroke);
    ASSERT_EQ(stroke->getRunners().size(), 3u);
    EXPECT_FLOAT_EQ(stroke->getStreaks()[0]->getFadeTime(), 0.5f);
    EXPECT_EQ(static_cast<CParticleStroke*>(stroke->getRunners()[0]->getChildAt(0))->getTotalParticles(), 6u);

    stroke->play();
    stepper.step(1 / 60.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        // Three runners stand 120 degrees apart and one frame turns them by the value of 10,
        // giving 10, 130 and 250 degrees. The radius of 30 is half the side of 60.
        const double angle = (120.0 * i + 10) * 3.141592653589793 / 180;
        EXPECT_NEAR(runner(stroke, i).x, 30 * std::cos(angle), 1e-3);
        EXPECT_NEAR(runner(stroke, i).y, 30 * std::sin(angle), 1e-3);
    }
}

TEST_F(StrokeTest, SparkEmitsItsPoolOverItsLife) {
    RefPtr<CParticleStroke> spark(CParticleStroke::create());
    EXPECT_EQ(spark->getTotalParticles(), 20u);
    // Pool divided by life: 20 particles give 20 a second and 10 give 10, which makes the life one
    // second.
    EXPECT_FLOAT_EQ(spark->getEmissionRate(), 20);
    EXPECT_FLOAT_EQ(spark->getDuration(), engine::kParticleDurationInfinity);
    EXPECT_TRUE(spark->isBlendAdditive());
    EXPECT_EQ(spark->getStartColor(), engine::Colour4F(0.95f, 0.75f, 0.05f, 1));
    // A marker instead of a real size: particles end at the size they started with.
    EXPECT_FLOAT_EQ(spark->getEndSize(), engine::kParticleStartSizeEqualToEndSize);
    RefPtr<CParticleStroke> small(CParticleStroke::createWithTotalParticles(10));
    EXPECT_FLOAT_EQ(small->getEmissionRate(), 10);
}

TEST_F(StrokeTest, WeaponLightCirclesWithANarrowingRibbon) {
    // Must be created before the particle file is written below, or it would find a head.
    RefPtr<CWeaponLight> bare(CWeaponLight::create(10));
    EXPECT_EQ(bare->getHead(), nullptr) << "without its particle file the light still runs";

    particleFile("images/WeaponLightParticle.plist");
    CWeaponLight* light = CWeaponLight::create(40);
    scene->addChild(light);
    ASSERT_NE(light->getHead(), nullptr);

    // More frames than the trail keeps, so that the oldest places have to drop out.
    stepper.steps(20, 1 / 60.0f);
    const std::deque<Point>& trail = light->getTrail();
    ASSERT_EQ(trail.size(), 16u) << "the last 16 places only";
    // The light turns 6 degrees a frame: 20 frames make 120 degrees, near (-20, 34.6). The newest
    // place is at the front of the trail.
    const double head = 20 * 6 * 3.141592653589793 / 180;
    EXPECT_NEAR(trail.front().x, 40 * std::cos(head), 1e-3);
    EXPECT_NEAR(trail.front().y, 40 * std::sin(head), 1e-3);
    EXPECT_EQ(light->getHead()->getPosition(), trail.front());

    const std::vector<engine::DrawShape>& ribbon = light->getRibbon()->getShapes();
    // Sixteen places are joined by fifteen segments.
    ASSERT_EQ(ribbon.size(), 15u);
    EXPECT_FLOAT_EQ(ribbon.front().width, CWeaponLight::kHeadWidth / 2);
    // Starts at 1 because each segment is compared with the one before it, nearer the head.
    for (std::size_t i = 1; i < ribbon.size(); ++i)
        EXPECT_LT(ribbon[i].width, ribbon[i - 1].width);
}
