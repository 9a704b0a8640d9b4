/*
 * Checks which share of a sprite a progress timer selects, from its getters, its sweep angle and
 * its bar rectangle rather than from drawn pixels. The tests take their sprites from one helper
 * that writes a picture of a chosen size, so expected rectangles follow from that size. The action
 * test also needs a running scene, because actions move on with the frame stepper and the timer
 * has to be in that scene to receive the time.
 */
#include <string>
#include <vector>

#include "FxFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/ProgressTimerActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

class ProgressTimerTest : public FxTest {
protected:
    // The size is part of the file name, so pictures of different sizes don't share a name within
    // a test.
    Sprite* bar(int w, int h) {
        const std::string name = "ui/bar" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        png(name, w, h);
        return Sprite::create(name);
    }
};

TEST_F(ProgressTimerTest, StartsRadialOverItsSprite) {
    Sprite* sprite = bar(40, 10);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getSprite(), sprite);
    // The timer holds the sprite without making it a child, so the sprite must not gain a parent.
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(timer->getContentSize(), Size(40, 10));
    EXPECT_EQ(timer->getType(), kProgressTimerTypeRadial);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getMidpoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Point(1, 1));
    EXPECT_FALSE(timer->isReverseDirection());
    EXPECT_EQ(timer->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);

    // The sprite can be replaced; colour and opacity reach it.
    Sprite* other = bar(60, 30);
    timer->setSprite(other);
    EXPECT_EQ(timer->getSprite(), other);
    EXPECT_EQ(timer->getContentSize(), Size(60, 30));
    timer->setColor(Colour3B(10, 20, 30));
    timer->setOpacity(99);
    EXPECT_EQ(other->getColor(), Colour3B(10, 20, 30));
    EXPECT_EQ(other->getOpacity(), 99);
}

TEST_F(ProgressTimerTest, PercentageAndMidpointAreClamped) {
    ProgressTimer* timer = ProgressTimer::create(bar(10, 10));
    for (const auto& [set, expected] : std::vector<std::pair<float, float>>{
             {-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {100.5f, 100}, {1e9f, 100}}) {
        timer->setPercentage(set);
        EXPECT_EQ(timer->getPercentage(), expected) << set;
    }
    // Both axes are clamped on their own: x = -1 becomes 0 and y = 2 becomes 1.
    timer->setMidpoint(Point(-1, 2));
    EXPECT_EQ(timer->getMidpoint(), Point(0, 1));
    timer->setPercentage(50);
    // Half of a full turn: 50 / 100 * 360 = 180 degrees.
    EXPECT_EQ(timer->radialSweep(), 180);
}

TEST_F(ProgressTimerTest, BarShowsThePartTheSettingsSelect) {
    ProgressTimer* timer = ProgressTimer::create(bar(100, 20));
    timer->setType(kProgressTimerTypeBar);
    struct Case {
        const char* name;
        Point midpoint, rate;
        bool reverse;
        float percent;
        Rect shown;
    };
    // On an axis with rate 1 the percentage sets the length and the midpoint sets where it grows
    // from: 25 % of 100 is 25, starting at 0 for midpoint 0 and at 75 for midpoint 1. An axis with
    // rate 0 keeps its full extent.
    const std::vector<Case> cases = {
        {"left to right", {0, 0}, {1, 0}, false, 25, Rect(0, 0, 25, 20)},
        {"right to left", {1, 1}, {1, 0}, false, 25, Rect(75, 0, 25, 20)},
        {"reversed", {1, 1}, {1, 0}, true, 25, Rect(0, 0, 25, 20)},
        {"from the middle", {0.5f, 0.5f}, {1, 0}, false, 50, Rect(25, 0, 50, 20)},
        {"bottom up", {0, 0}, {0, 1}, false, 50, Rect(0, 0, 100, 10)},
        {"both axes, empty", {0.5f, 0.5f}, {1, 1}, false, 0, Rect(50, 10, 0, 0)},
        {"full", {0, 0}, {1, 0}, true, 100, Rect(0, 0, 100, 20)},
    };
    for (const auto& c : cases) {
        // The timer is reused, so a setting left out here would carry over from the previous case.
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        EXPECT_EQ(timer->barRect(), c.shown) << c.name;
    }
}

TEST_F(ProgressTimerTest, ProgressActionsEndExactly) {
    Scene* scene = runScene();
    ProgressTimer* timer = ProgressTimer::create(bar(10, 10));
    scene->addChild(timer);
    timer->setPercentage(10);
    timer->runAction(ProgressTo::create(1.0f, 80));
    // After 59 of 60 steps the value is about 10 + 70 * 59 / 60 = 78.8, and the action is still
    // running.
    stepper.steps(59, 1.0f / 60);
    EXPECT_LT(timer->getPercentage(), 80);
    EXPECT_GT(timer->getPercentage(), 78);
    EXPECT_EQ(timer->numberOfRunningActions(), 1u);
    stepper.step(1.0f / 60);
    EXPECT_EQ(timer->getPercentage(), 80);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    timer->runAction(ProgressFromTo::create(0.5f, 100, 0));
    // 0.2 of 0.5 seconds is 40 % of the way from 100 down to 0, hence 60.
    stepper.steps(2, 0.1f);
    EXPECT_NEAR(timer->getPercentage(), 60, 1e-3);
    stepper.steps(3, 0.1f);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    // Reverse goes back; an end beyond 100 is held at 100.
    RefPtr<ProgressFromTo> there(ProgressFromTo::create(0.2f, 0, 150));
    // The reverse runs from 150 to 0, so it has to end at exactly 0 although it starts beyond the
    // range.
    timer->runAction(there->reverse());
    stepper.steps(2, 0.1f);
    EXPECT_EQ(timer->getPercentage(), 0);
    timer->runAction(there.get());
    stepper.steps(2, 0.1f);
    EXPECT_EQ(timer->getPercentage(), 100);
    ProgressTo* copy = ProgressTo::create(1, 30)->clone();
    EXPECT_EQ(copy->getDuration(), 1);

    // On a node that is no progress timer they do nothing.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));
    // One step covers the whole duration, so the action must finish and be removed even with no
    // percentage to set.
    stepper.step(0.1f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}
