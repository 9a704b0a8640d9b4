// Easing curves and the ease actions over them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActionsFixture.h"
#include "engine/scene/actions/Actions.h"

using namespace engine;

namespace {

// A curve, its parameter and one inner point with the value expected there.
struct CurveCase {
    EaseCurve curve;
    // The rate for the rate curves and the period for the elastic ones; the other rows pass 0.
    float parameter;
    float t;
    float expected; // the curve at t
};

// Points worked out by hand from each curve's formula.
const std::vector<CurveCase> kCurves = {
    {EaseCurve::SineIn, 0, 0.5f, 0.29289322f},      {EaseCurve::SineOut, 0, 0.5f, 0.70710678f},
    {EaseCurve::SineInOut, 0, 0.25f, 0.14644661f},  {EaseCurve::RateIn, 2, 0.5f, 0.25f},
    {EaseCurve::RateIn, 3, 0.5f, 0.125f},           {EaseCurve::RateOut, 2, 0.25f, 0.5f},
    {EaseCurve::RateInOut, 2, 0.25f, 0.125f},       {EaseCurve::RateInOut, 2, 0.75f, 0.875f},
    {EaseCurve::ExponentialIn, 0, 0.5f, 0.03125f},  {EaseCurve::ExponentialOut, 0, 0.5f, 0.96875f},
    {EaseCurve::ExponentialInOut, 0, 0.5f, 0.5f},   {EaseCurve::BackIn, 0, 0.5f, -0.0876975f},
    {EaseCurve::BackOut, 0, 0.5f, 1.0876975f},      {EaseCurve::BackInOut, 0, 0.5f, 0.5f},
    {EaseCurve::ElasticIn, 0.3f, 0.5f, -0.015625f}, {EaseCurve::ElasticOut, 0.3f, 0.5f, 1.015625f},
    {EaseCurve::ElasticInOut, 0.3f, 0.5f, 0.5f},    {EaseCurve::BounceIn, 0, 0.5f, 0.234375f},
    {EaseCurve::BounceOut, 0, 0.5f, 0.765625f},     {EaseCurve::BounceOut, 0, 0.2f, 0.3025f},
    {EaseCurve::BounceInOut, 0, 0.25f, 0.1171875f},
};

} // namespace

// The ends are compared exactly, since an eased action must start and finish precisely on its
// values; only the inner point has a tolerance. For example, RateOut with rate 2 at 0.25 is the
// square root, 0.5.
TEST(ActionsEaseCurves, HitZeroAndOneAtTheEndsAndTheirKnownPoints) {
    for (const CurveCase& c : kCurves) {
        // The enum's number names the row in a failure message; curves listed twice, such as
        // RateIn, share it.
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_EQ(easeValue(c.curve, 0, c.parameter), 0.0f);
        EXPECT_EQ(easeValue(c.curve, 1, c.parameter), 1.0f);
        EXPECT_NEAR(easeValue(c.curve, c.t, c.parameter), c.expected, 2e-6f);
    }
}

TEST(ActionsEaseCurves, TheReverseCurveIsTheMirrorImage) {
    // Played backwards, a curve f becomes 1 - f(1 - t); the rate curves swap in
    // and out without being exact mirrors, so they are left out.
    for (EaseCurve curve : {EaseCurve::SineIn, EaseCurve::SineInOut, EaseCurve::ExponentialIn,
                            EaseCurve::BackIn, EaseCurve::BackInOut, EaseCurve::ElasticIn,
                            EaseCurve::ElasticInOut, EaseCurve::BounceIn, EaseCurve::BounceInOut}) {
        SCOPED_TRACE(static_cast<int>(curve));
        // Taken once from the forward curve and given to both directions, so the elastic pairs are
        // compared with the same period.
        const float p = defaultEaseParameter(curve);
        // Samples 0.05, 0.15 and so on up to about 0.95, leaving out the ends. The step adds up in
        // float, which is one reason for the tolerance below.
        for (float t = 0.05f; t < 1; t += 0.1f) {
            EXPECT_NEAR(easeValue(reverseCurve(curve), t, p), 1 - easeValue(curve, 1 - t, p), 1e-5f);
            EXPECT_EQ(reverseCurve(reverseCurve(curve)), curve);
        }
    }
}

// Checks only that the inner samples are finite, not which values they take.
TEST(ActionsEaseCurves, AnElasticPeriodOfZeroStaysFinite) {
    // Layout files carry the period; a zero there must not turn positions into NaN.
    for (EaseCurve curve : {EaseCurve::ElasticIn, EaseCurve::ElasticOut, EaseCurve::ElasticInOut})
        for (float t = 0.1f; t < 1; t += 0.2f)
            EXPECT_TRUE(std::isfinite(easeValue(curve, t, 0)));
}

// Four one-second eases run side by side on separate nodes and are sampled at a quarter, at half
// and at the end.
TEST_F(ActionsTest, EasesRunTheirActionAlongTheCurveAndEndExactly) {
    NodeRGBA* sine = runningNode();
    sine->runAction(EaseSineOut::create(MoveBy::create(1, Point(100, 0))));
    // The back ease pulls below the start before it goes: the overshoot is kept.
    NodeRGBA* back = runningNode();
    back->runAction(EaseBackIn::create(MoveBy::create(1, Point(100, 0))));
    NodeRGBA* rotate = runningNode();
    rotate->runAction(EaseIn::create(RotateTo::create(1, 90), 3));
    NodeRGBA* fade = runningNode();
    fade->runAction(EaseBounceOut::create(FadeOut::create(1)));

    steps(1, 0.25f);
    // The curve gives about -0.064136 at a quarter of the time, times a distance of 100.
    EXPECT_NEAR(back->getPositionX(), -6.4136f, 1e-3f);
    steps(1, 0.25f);
    // The sine of 45 degrees, 0.707107, times 100.
    EXPECT_NEAR(sine->getPositionX(), 70.7107f, 1e-3f);
    // Rate 3 at half time is 0.5 cubed = 0.125, times 90 degrees.
    EXPECT_NEAR(rotate->getRotation(), 11.25f, 1e-4f);
    EXPECT_EQ(fade->getOpacity(), 59); // 255 x (1 - 0.765625), cut to a byte
    steps(2, 0.25f);
    // From here on exact: the last step must land on the target without a rounding remainder.
    EXPECT_EQ(sine->getPositionX(), 100);
    EXPECT_EQ(back->getPositionX(), 100);
    EXPECT_EQ(rotate->getRotation(), 90);
    EXPECT_EQ(fade->getOpacity(), 0);
}

// Reversing must change both layers: the ease becomes its mirror class and the wrapped move turns
// round, so a delta of 8 becomes -8.
TEST_F(ActionsTest, EachEaseIsItsOwnClassAndReversesIntoItsMirror) {
    ActionEase* in = EaseExponentialIn::create(MoveBy::create(1, Point(8, 0)));
    ActionInterval* reversed = in->reverse();
    EXPECT_NE(dynamic_cast<EaseExponentialOut*>(reversed), nullptr);
    EXPECT_EQ(dynamic_cast<EaseExponentialIn*>(reversed), nullptr);
    auto* inner = dynamic_cast<MoveBy*>(static_cast<ActionEase*>(reversed)->getInnerAction());
    // Stops the test here, as the next check reads through the pointer.
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getDelta().x, -8);

    EaseIn* rated = EaseIn::create(MoveBy::create(2, Point()), 3.5f);
    EaseIn* copy = rated->clone();
    EXPECT_NE(copy, rated);
    // The clone needs an inner action of its own; a shared one would mix the running state of two
    // eases.
    EXPECT_NE(copy->getInnerAction(), rated->getInnerAction());
    EXPECT_EQ(copy->getParameter(), 3.5f);
    EXPECT_EQ(copy->getDuration(), 2);
    // Created without a period, the ease falls back to 0.3.
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1))->getParameter(), 0.3f);
}
