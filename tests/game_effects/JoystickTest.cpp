/*
 * Drives a CJoystick with injected touches and checks its current point, velocity, direction,
 * visibility and place among the touch handlers. The tests get their stick from make(), which adds
 * it to the running scene. The number passed with a touch ties its began, moved and ended calls
 * together. The current point answers at once, while the thumb needs frames from the stepper to
 * catch up.
 */
#include "EffectsFixture.h"
#include "engine/graphics/Sprite.h"
#include "manager/sprite/CJoystick.h"
#include "support/TouchInjector.h"

using engine::Point;

namespace {

class JoystickTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        scene = runScene();
    }
    void TearDown() override {
        // The dispatcher holds an active stick; let it go.
        if (stick)
            stick->Inactive();
        // Comes last because `stick` is a raw pointer and must still be alive for the call above.
        EffectsTest::TearDown();
    }
    // Centre (100, 100) and radius 50 are the figures behind the expected values of the
    // fixed-stick tests.
    CJoystick* make(bool followTouch) {
        thumb = engine::Sprite::create();
        background = engine::Sprite::create();
        stick = CJoystick::createWithCenter(Point(100, 100), 50, thumb, background, followTouch);
        scene->addChild(stick);
        return stick;
    }
    // Casting to const void* gives the address of the whole object, whichever base the pointer
    // names, so it can be matched with the stored delegate address.
    int registrations() const {
        int count = 0;
        for (const auto& h : testsupport::touchHandlers())
            count += h.delegate == dynamic_cast<const void*>(stick);
        return count;
    }

    engine::Scene* scene = nullptr;
    CJoystick* stick = nullptr;
    engine::Sprite* thumb = nullptr;
    engine::Sprite* background = nullptr;
};

} // namespace

TEST_F(JoystickTest, DragFarOutsideHoldsTheThumbOnTheCircle) {
    make(false);
    EXPECT_EQ(stick->getChildByTag(88), background);
    EXPECT_EQ(thumb->getPosition(), Point(100, 100));
    EXPECT_FLOAT_EQ(stick->getVelocity(), 0);
    EXPECT_EQ(stick->getDirection(), Point(0, 0)) << "on the centre";

    testsupport::touchBegan(1, Point(110, 100));
    EXPECT_TRUE(logged("CJoystick::ccTouchBegan"));
    EXPECT_EQ(stick->getCurrentPoint(), Point(110, 100));
    testsupport::touchMoved(1, Point(400, 500)); // 300 right and 400 up: far outside
    // The offset (300, 400) is 500 long; cut to the radius of 50 it becomes (30, 40), added to the
    // centre.
    EXPECT_EQ(stick->getCurrentPoint(), Point(130, 140));
    EXPECT_EQ(stick->getVelocity(), 50.0f);
    // Direction points from the thumb back to the centre: (100 - 130) / 50 = -0.6.
    EXPECT_FLOAT_EQ(stick->getDirection().x, -0.6f);
    EXPECT_FLOAT_EQ(stick->getDirection().y, -0.8f);
    testsupport::touchMoved(1, Point(-900, 100));
    EXPECT_EQ(stick->getVelocity(), 50.0f);
    testsupport::touchMoved(1, Point(120, 110));
    EXPECT_EQ(stick->getCurrentPoint(), Point(120, 110)) << "inside the circle the finger is followed";

    // The thumb glides after the finger, then back once it is let go, halving the distance each frame.
    stepper.steps(30, 1 / 60.0f);
    // Thirty halvings shrink the gap of 20 far below the tolerance.
    EXPECT_NEAR(thumb->getPositionX(), 120, 1e-3);
    testsupport::touchEnded(1, Point(120, 110));
    EXPECT_EQ(stick->getCurrentPoint(), Point(100, 100));
    for (int frame = 0; frame < 5; ++frame) {
        const Point before = thumb->getPosition();
        stepper.step(1 / 60.0f);
        // Measured from the centre, x runs 20, 10, 5 and so on.
        EXPECT_FLOAT_EQ(thumb->getPositionX() - 100, (before.x - 100) / 2);
        EXPECT_FLOAT_EQ(thumb->getPositionY() - 100, (before.y - 100) / 2);
    }
}

TEST_F(JoystickTest, FixedStickRefusesTouchesOutsideItsCircle) {
    make(false);
    EXPECT_TRUE(stick->isVisible());
    testsupport::touchBegan(1, Point(300, 300));
    // This point lies inside the circle, but the touch was refused when it began, so its later
    // moves must not count.
    testsupport::touchMoved(1, Point(120, 100));
    EXPECT_EQ(stick->getCurrentPoint(), Point(100, 100)) << "a refused touch moves nothing";
    testsupport::touchEnded(1, Point(120, 100));

    // A touch taken away by the system lets go of the stick.
    testsupport::touchBegan(2, Point(90, 90));
    testsupport::touchCancelled(2, Point(90, 90));
    EXPECT_EQ(stick->getCurrentPoint(), Point(100, 100));

    stick->Inactive();
    // Dead on the centre, so only the call to Inactive() can explain the refusal.
    testsupport::touchBegan(3, Point(100, 100));
    testsupport::touchMoved(3, Point(110, 100));
    EXPECT_EQ(stick->getCurrentPoint(), Point(100, 100));
}

TEST_F(JoystickTest, FollowingStickAppearsWhereTheFingerGoesDown) {
    make(true);
    EXPECT_FALSE(stick->isVisible());
    // The centre given to make() is not used here; the first touch supplies one.
    EXPECT_EQ(stick->getCenter(), Point(0, 0));
    EXPECT_EQ(thumb->getPosition(), Point(0, 0));

    testsupport::touchBegan(1, Point(400, 250));
    EXPECT_TRUE(stick->isVisible());
    EXPECT_EQ(stick->getCenter(), Point(400, 250));
    EXPECT_EQ(thumb->getPosition(), Point(400, 250));
    EXPECT_EQ(background->getPosition(), Point(400, 250));
    testsupport::touchMoved(1, Point(400, 290));
    EXPECT_FLOAT_EQ(stick->getVelocity(), 40);
    testsupport::touchEnded(1, Point(400, 290));
    EXPECT_FALSE(stick->isVisible());
    // The stick returns to the centre set by the touch, not to (0, 0).
    EXPECT_EQ(stick->getCurrentPoint(), Point(400, 250));
}

TEST_F(JoystickTest, RegistersOnceAtPriorityZeroWithoutSwallowing) {
    make(false);
    stick->Active();
    stick->Active();
    // Stops the test if there is no handler, as the loop below would then check nothing and pass.
    ASSERT_EQ(registrations(), 1);
    for (const auto& h : testsupport::touchHandlers())
        if (h.delegate == dynamic_cast<const void*>(stick)) {
            EXPECT_TRUE(h.targeted);
            EXPECT_EQ(h.priority, 0);
            EXPECT_FALSE(h.swallows);
        }
    stick->Inactive();
    stick->Inactive();
    EXPECT_EQ(registrations(), 0);
    EXPECT_FALSE(stick->isActive());
    stick->Active();
    EXPECT_EQ(registrations(), 1);
}
