/*
 * Checks the soul particle's colours and its single flight along a curve. run() moves it, calls
 * the target once at the end and takes it off the scene, so the test holds both soul and target in
 * a RefPtr to read them afterwards.
 */
#include "EffectsFixture.h"
#include "engine/base/RefPtr.h"
#include "manager/effect/CSoul.h"

using engine::Colour4F;
using engine::Point;
using engine::RefPtr;

namespace {

// Counts calls, so that a second arrival would show up as well as a missing one.
class Arrival : public engine::Ref {
public:
    void arrived() { ++count; }
    int count = 0;
};

using SoulTest = EffectsTest;

} // namespace

TEST_F(SoulTest, ColourTableGivesTheStartColour) {
    const struct {
        int colour;
        Colour4F start;
    } cases[] = {
        {SOUL_COLOR_BLUE, Colour4F(0.16f, 0.18f, 0.9f, 1)},
        {SOUL_COLOR_PURPLE, Colour4F(0.63f, 0.05f, 0.94f, 1)},
        {SOUL_COLOR_RED, Colour4F(239 / 255.0f, 33 / 255.0f, 0, 1)},
        {SOUL_COLOR_SKY, Colour4F(0, 168 / 255.0f, 1.0f, 1)},
        {4, Colour4F()}, // not in the table: left as the system starts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        RefPtr<CSoul> soul(CSoul::create(c.colour));
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->getStartColor(), c.start);
        EXPECT_EQ(soul->getTotalParticles(), 15u);
        // At 75 a second, the pool of 15 is emitted in 0.2 seconds.
        EXPECT_FLOAT_EQ(soul->getEmissionRate(), 75);
        EXPECT_TRUE(soul->isBlendAdditive());
    }
}

TEST_F(SoulTest, FlightEndsWithOneCallAndTheSoulGone) {
    engine::Scene* scene = runScene();
    RefPtr<CSoul> soul(CSoul::create(SOUL_COLOR_PURPLE));
    EXPECT_EQ(soul->getPosition(), Point(240, 160)) << "centred on the screen";
    scene->addChild(soul.get());

    auto* arrival = static_cast<Arrival*>((new Arrival())->autorelease());
    RefPtr<Arrival> keep(arrival);
    // The end point comes first, then the two control points.
    engine::BezierConfig curve{Point(400, 300), Point(10, 20), Point(200, 250)};
    soul->run(1.0f, curve, arrival, CSoul::callFuncSelector(&Arrival::arrived));
    EXPECT_EQ(soul->getPosition(), Point(10, 20)) << "starts on the first control point";

    stepper.advance(0.5, 0.1f);
    EXPECT_EQ(arrival->count, 0);
    EXPECT_EQ(soul->getParent(), scene);
    // Brings the total to 1.1 seconds, just past the flight of 1.0.
    stepper.advance(0.6, 0.1f);
    EXPECT_EQ(arrival->count, 1);
    EXPECT_EQ(soul->getParent(), nullptr);
    EXPECT_EQ(soul->getPosition(), Point(400, 300));
    // More time passes to show that the call does not repeat.
    stepper.advance(0.5, 0.1f);
    EXPECT_EQ(arrival->count, 1);
}
