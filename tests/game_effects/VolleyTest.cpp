/*
 * Flies groups of sprites along curves over a bare map node and checks the curve points, the
 * actions given to the sprites, their trailing streaks and the arrival callback. A test builds a
 * group from fixed points, plays it, moves time by hand through the stepper and then reads the
 * map's children and the listener's tally. Three tests also compare the number of live objects
 * before and after a volley. They drain the autorelease pool before both counts, because objects
 * waiting there would still be counted as alive.
 */
#include <cstdlib>
#include <vector>

#include "EffectsFixture.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/MotionStreak.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/EaseActions.h"
#include "manager/effect/Barrage.h"
#include "manager/effect/BarrageGroup.h"

using engine::Point;
using engine::RefPtr;

namespace {

// Counts arrivals and remembers which node arrived.
class Listener : public engine::Ref {
public:
    // The pointer serves for comparison alone, since the node may already be off the map when a
    // test looks at it.
    void arrived(engine::Node* node) {
        ++arrivals;
        last = node;
    }
    int arrivals = 0;
    engine::Node* last = nullptr;
};

class VolleyTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        scene = runScene();
        map = engine::Node::create();
        scene->addChild(map);
        // The streak's picture is cached before any count of live objects.
        texture("images/danwei.png");
        // The object starts out autoreleased, so the RefPtr has to keep it alive: tests drain the
        // pool and read the tally afterwards.
        listener = static_cast<Listener*>((new Listener())->autorelease());
    }

    // Fills in the arguments the flight tests share. The default of 0.6 lets a flight end within a
    // few steps of 0.1.
    BarrageGroup* group(const Point& from, const Point& to, engine::Array* nodes, float duration = 0.6f) {
        return BarrageGroup::createGroup(from, to, duration, 0.15f, listener.get(),
                                         engine::callFuncNSelector(&Listener::arrived), map, nodes);
    }
    static engine::Array* sprites(int count) {
        engine::Array* nodes = engine::Array::create();
        for (int i = 0; i < count; ++i)
            nodes->addObject(engine::Sprite::create());
        return nodes;
    }

    engine::Scene* scene = nullptr;
    engine::Node* map = nullptr;
    RefPtr<Listener> listener;
};

} // namespace

TEST_F(VolleyTest, CurvesFanOutBehindTheEnd) {
    // Lifted by 50: start (100, 50), end (700, 450), middle y 250; the end lies to the right, so the fan
    // opens left.
    BarrageGroup* g = group(Point(100, 0), Point(700, 400), sprites(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getStartPoint(), Point(100, 50));
    EXPECT_EQ(g->getEndPoint(), Point(700, 450));

    // The reach is how far the first control point lies back from the end in x; y is its absolute
    // height.
    struct Row {
        int index;
        float reach;
        float y;
    };
    // From one pair of indexes to the next the point moves 20 closer to the end and 80 further
    // from the start height of 50. Index 3 gives x 700 - 510 = 190 and y 50 + 160 = 210, index 4
    // the same x and y 50 - 160 = -110. Indexes 7 and 8 swap sides compared with the earlier
    // pairs, and 9 repeats the point of 0.
    const Row rows[] = {{0, 550, 50},  {1, 530, 130},  {2, 530, -30},  {3, 510, 210}, {4, 510, -110},
                        {5, 490, 290}, {6, 490, -190}, {7, 470, -270}, {8, 470, 370}, {9, 550, 50}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        for (long seed : {1L, 2L, 3L, 4L}) {
            // Seeding twice with one value lets the test draw the number that getBezierConfig will
            // meet and so predict the side. This works as long as that number is the first one the
            // method draws.
            srand48(seed);
            const bool above = Utils::getRandom_0_1() > 0.5f;
            srand48(seed);
            const engine::BezierConfig c = g->getBezierConfig(row.index);
            EXPECT_EQ(c.endPosition, Point(700, 450));
            EXPECT_EQ(c.controlPoint_1, Point(700 - row.reach, row.y));
            // The second point ignores the index: the middle height 250 plus or minus 280 gives
            // 530 or -30.
            EXPECT_EQ(c.controlPoint_2, Point(700 - 150, above ? 530 : -30));
        }
    }

    // The same x opens the fan to the left as well; an end to the left opens it to the right.
    EXPECT_EQ(group(Point(300, 0), Point(300, 100), sprites(1))->getBezierConfig(0).controlPoint_1,
              Point(300 - 550, 50));
    EXPECT_EQ(group(Point(300, 0), Point(200, 100), sprites(1))->getBezierConfig(0).controlPoint_1,
              Point(200 + 550, 50));
}

TEST_F(VolleyTest, SeedsGiveBothSidesOfTheMiddle) {
    // A level path lifted to y 50 has its middle at 50 too, so the second control point must be at
    // 330 or -230. Twenty seeds are enough to meet both.
    BarrageGroup* g = group(Point(0, 0), Point(600, 0), sprites(1));
    bool above = false, below = false;
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        const float y = g->getBezierConfig(3).controlPoint_2.y;
        above = above || y == 50 + 280;
        below = below || y == 50 - 280;
    }
    EXPECT_TRUE(above && below);
}

TEST_F(VolleyTest, MissingParentOrNodesGiveNoGroup) {
    EXPECT_EQ(BarrageGroup::createGroup(Point(), Point(), 1, 0, nullptr, nullptr, nullptr, sprites(1)),
              nullptr);
    EXPECT_EQ(BarrageGroup::createGroup(Point(), Point(), 1, 0, nullptr, nullptr, map, nullptr), nullptr);
    EXPECT_TRUE(logged("error : parentNode == NULL pSprites == NULL"));
}

TEST_F(VolleyTest, SingleNodeFliesEvenlyAndTrailsAStreak) {
    engine::Array* nodes = sprites(1);
    auto* node = static_cast<engine::Node*>(nodes->objectAtIndex(0));
    BarrageGroup* g = group(Point(0, 0), Point(300, 0), nodes);
    // Playing already attaches the node, puts it on the lifted start and flattens it, but it stays
    // hidden until the first step moves it.
    g->play();

    EXPECT_EQ(node->getParent(), map);
    EXPECT_EQ(node->getPosition(), Point(0, 50));
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_FALSE(node->isVisible());
    std::vector<engine::Action*> actions = node->getActionManager()->actionsOfTarget(node);
    ASSERT_EQ(actions.size(), 1u);
    auto* sequence = dynamic_cast<engine::Sequence*>(actions.front());
    ASSERT_NE(sequence, nullptr);
    auto* barrage = dynamic_cast<Barrage*>(sequence->getActionAt(0));
    ASSERT_NE(barrage, nullptr) << "no ease-in for a single node";

    stepper.step(0.1f);
    EXPECT_TRUE(node->isVisible());
    engine::MotionStreak* streak = barrage->getStreak();
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getParent(), map);
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 0.5f);
    EXPECT_FLOAT_EQ(streak->getMinSeg(), 32);
    EXPECT_FLOAT_EQ(streak->getStroke(), 32);
    EXPECT_EQ(streak->getColor(), engine::Colour3B(255, 255, 255));
    ASSERT_NE(streak->getTexture(), nullptr);
    // Comparing pointers shows that the streak shares the cached texture and did not load its own
    // copy.
    EXPECT_EQ(streak->getTexture(), engine::TextureCache::getInstance()->addImage("images/danwei.png"));
    EXPECT_EQ(streak->getPosition(), node->getPosition());
    EXPECT_EQ(map->getChildrenCount(), 2u);

    // Turned along its step: from the start the curve heads left (the fan opens behind the end).
    Point before = node->getPosition();
    stepper.step(0.1f);
    Point step = node->getPosition() - before;
    EXPECT_FLOAT_EQ(node->getRotation(), static_cast<float>(Utils::getPointForDegree(step)));
    EXPECT_EQ(streak->getPosition(), node->getPosition());

    // With the two steps before, this makes 0.7 in total, past the flight time of 0.6, so the
    // arrival has certainly run.
    stepper.advance(0.5, 0.1f);
    EXPECT_EQ(listener->arrivals, 1);
    EXPECT_EQ(listener->last, node);
    EXPECT_EQ(map->getChildrenCount(), 0u) << "the node and its streak are gone";
}

TEST_F(VolleyTest, VolleyEasesInAndReportsOnlyTheLastArrival) {
    drain();
    const std::size_t before = engine::Ref::liveCount();
    {
        engine::Array* nodes = sprites(4);
        // Fetched before the flight because it is the last node of the array, the one whose
        // arrival must be reported.
        engine::Node* fourth = static_cast<engine::Node*>(nodes->objectAtIndex(3));
        BarrageGroup* g = group(Point(0, 0), Point(300, 200), nodes);
        g->play();
        for (std::size_t i = 0; i < 4; ++i) {
            auto* node = static_cast<engine::Node*>(map->getChildAt(i));
            auto* sequence =
                dynamic_cast<engine::Sequence*>(node->getActionManager()->actionsOfTarget(node)[0]);
            ASSERT_NE(sequence, nullptr);
            auto* ease = dynamic_cast<engine::EaseIn*>(sequence->getActionAt(0));
            ASSERT_NE(ease, nullptr);
            EXPECT_FLOAT_EQ(ease->getParameter(), 0.6f) << "the rate is the duration";
            EXPECT_NE(dynamic_cast<Barrage*>(ease->getInnerAction()), nullptr);
        }
        stepper.step(0.1f);
        EXPECT_EQ(map->getChildrenCount(), 8u) << "four nodes and their streaks";
        stepper.advance(0.6, 0.1f);
        EXPECT_EQ(listener->arrivals, 1);
        EXPECT_EQ(listener->last, fourth);
    }
    EXPECT_EQ(map->getChildrenCount(), 0u);
    stepper.step(0);
    drain();
    EXPECT_EQ(engine::Ref::liveCount(), before) << "nothing of the volley is left alive";
}

TEST_F(VolleyTest, VolleyTakenOffBeforeItArrivesLeavesNothingAlive) {
    drain();
    const std::size_t before = engine::Ref::liveCount();
    group(Point(0, 0), Point(300, 200), sprites(2))->play();
    stepper.step(0.1f);
    // Cleanup also stops the running actions, so the callback at the end of the sequence is never
    // reached and the tally stays at zero.
    map->removeAllChildrenWithCleanup(true);
    stepper.step(0);
    drain();
    EXPECT_EQ(listener->arrivals, 0);
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST_F(VolleyTest, EmptyVolleyHoldsNothing) {
    drain();
    const std::size_t before = engine::Ref::liveCount();
    engine::Array* nodes = engine::Array::create();
    nodes->addObject(engine::Array::create()); // not a node: skipped
    // With no node to fly there is no last arrival either, so the listener hears nothing.
    group(Point(), Point(10, 10), nodes)->play();
    drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
    EXPECT_EQ(listener->arrivals, 0);
}
