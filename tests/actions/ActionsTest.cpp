// Single actions: their paths and exact end values, stacking, calls and their
// targets' lifetimes, blinking, removal, reverse and copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/actions/Actions.h"

using namespace engine;

namespace {

// One action kind: how the node starts, the action over a duration, and what
// the node shows half-way and at the end.
struct PathCase {
    // Shown through SCOPED_TRACE, so a failed check tells which row of the table it came from.
    const char* name;
    // Sets only the property this action works on; the rest of the node keeps its defaults. It has
    // to run before runAction, as an action takes its start values from the node when it is
    // started.
    std::function<void(NodeRGBA*)> prepare;
    // Builds a fresh action on each call. The duration is a parameter because one test runs every
    // case over 1 s and another over 0.55 s.
    std::function<FiniteTimeAction*(float duration)> make;
    // Checked at exactly half the duration, and only by the test that runs for 1 s, whose frames
    // land on that point.
    std::function<void(NodeRGBA*)> expectMid;
    // Checked after the last frame by both tests, mostly with exact comparison: an action has to
    // land on its end value, not near it.
    std::function<void(NodeRGBA*)> expectEnd;
};

// Neither coordinate has an exact float form, so a path that rebuilds its end by adding
// differences would show its rounding error.
const Point kStart(3.3f, -7.7f);

// With the default tolerance of 0 the coordinates must be equal to the last bit, which is what end
// values use. Half-way positions are computed on the way, so the cases pass 1e-4 for them.
void expectPosition(const Node* node, Point expected, float tolerance = 0) {
    if (tolerance == 0) {
        EXPECT_EQ(node->getPositionX(), expected.x);
        EXPECT_EQ(node->getPositionY(), expected.y);
    } else {
        EXPECT_NEAR(node->getPositionX(), expected.x, tolerance);
        EXPECT_NEAR(node->getPositionY(), expected.y, tolerance);
    }
}

// Compares channel by channel, so a failure names the channel that is off.
void expectColour(const NodeRGBA* node, Colour3B expected) {
    EXPECT_EQ(node->getColor().r, expected.r);
    EXPECT_EQ(node->getColor().g, expected.g);
    EXPECT_EQ(node->getColor().b, expected.b);
}

// The table shared by the two path tests. Rotations to an angle take the short way: from 350 to 10
// the path runs up to 370, so half-way is 360, yet the end must read 10; from 10 to 270 it runs
// down to -90, with -40 half-way. Byte values drop their fraction: a fade from 200 to 77 is at
// 138.5 half-way and shows 138. A tint by +300 from 100 shows 250 half-way and stops at 255
// instead of wrapping at 400.
std::vector<PathCase> pathCases() {
    // The end point comes first, then the two control points, all relative to the start. Half-way,
    // x is 3/8 * (20 + 60) + 100/8 = 42.5 and y is 3/8 * (80 - 40) + 40/8 = 20. The lambda that
    // uses it captures a copy, since this local is gone when the case runs.
    const BezierConfig curve{Point(100, 40), Point(20, 80), Point(60, -40)};
    auto atStart = [](NodeRGBA* n) { n->setPosition(kStart); };
    return {
        // End points chosen so that start + (end - start) misses them in float arithmetic.
        {"move to", atStart, [](float d) { return MoveTo::create(d, Point(0.3f, 0.7f)); },
         [](NodeRGBA* n) { expectPosition(n, (kStart + Point(0.3f, 0.7f)) * 0.5f, 1e-4f); },
         [](NodeRGBA* n) { expectPosition(n, Point(0.3f, 0.7f)); }},
        {"move by", atStart, [](float d) { return MoveBy::create(d, Point(10.1f, -20.2f)); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(5.05f, -10.1f), 1e-4f); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(10.1f, -20.2f)); }},
        {"jump to: half-way is the top of the one hop", atStart,
         [](float d) { return JumpTo::create(d, Point(0.1f, 0.2f), 30, 1); },
         [](NodeRGBA* n) {
             // The hop's height of 30 is added to the middle of the straight line: x is (3.3 +
             // 0.1) / 2 = 1.7 and y is (-7.7 + 0.2) / 2 + 30 = 26.25.
             expectPosition(n, Point((kStart.x + 0.1f) / 2, (kStart.y + 0.2f) / 2 + 30), 1e-4f);
         },
         [](NodeRGBA* n) { expectPosition(n, Point(0.1f, 0.2f)); }},
        {"jump by: two hops touch down half-way", atStart,
         [](float d) { return JumpBy::create(d, Point(40, 0), 25, 2); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(20, 0), 1e-4f); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(40, 0)); }},
        // At t = 0.5 a cubic bezier is 3/8 of each control point and 1/8 of the end.
        {"bezier by", atStart, [curve](float d) { return BezierBy::create(d, curve); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(42.5f, 20), 1e-4f); },
         [](NodeRGBA* n) { expectPosition(n, kStart + Point(100, 40)); }},
        {"bezier to", atStart,
         [](float d) {
             // Here the control points are absolute as well, so the start counts for 1/8 in the
             // middle: x is (3.3 + 0.3) / 8 + 3/8 * 80 = 30.45 and y is (-7.7 + 0.7) / 8 + 3/8 *
             // 40 = 14.125.
             return BezierTo::create(d, BezierConfig{Point(0.3f, 0.7f), Point(20, 80), Point(60, -40)});
         },
         [](NodeRGBA* n) { expectPosition(n, Point(30.45f, 14.125f), 1e-4f); },
         [](NodeRGBA* n) { expectPosition(n, Point(0.3f, 0.7f)); }},
        {"scale to", [](NodeRGBA* n) { n->setScale(0.5f); },
         [](float d) { return ScaleTo::create(d, 1.7f, 0.3f); },
         [](NodeRGBA* n) {
             // The axes scale independently: from 0.5, x is half-way to 1.7 at 1.1 while y is
             // half-way to 0.3 at 0.4.
             EXPECT_FLOAT_EQ(n->getScaleX(), 1.1f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 0.4f);
         },
         [](NodeRGBA* n) {
             EXPECT_EQ(n->getScaleX(), 1.7f);
             EXPECT_EQ(n->getScaleY(), 0.3f);
         }},
        {"scale by multiplies", [](NodeRGBA* n) { n->setScale(1.3f, -2); },
         [](float d) { return ScaleBy::create(d, 2.5f); },
         [](NodeRGBA* n) {
             // The factor itself grows evenly from 1 to 2.5, so it is 1.75 half-way. The negative
             // y scale keeps its sign: -2 * 1.75 = -3.5.
             EXPECT_FLOAT_EQ(n->getScaleX(), 1.3f * 1.75f);
             EXPECT_FLOAT_EQ(n->getScaleY(), -3.5f);
         },
         [](NodeRGBA* n) {
             EXPECT_EQ(n->getScaleX(), 1.3f * 2.5f);
             EXPECT_EQ(n->getScaleY(), -5);
         }},
        {"rotate to turns the short way over 0 and ends on the angle given",
         [](NodeRGBA* n) { n->setRotation(350); }, [](float d) { return RotateTo::create(d, 10); },
         [](NodeRGBA* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getRotation(), 10); }},
        {"rotate to turns back the short way", [](NodeRGBA* n) { n->setRotation(10); },
         [](float d) { return RotateTo::create(d, 270); },
         [](NodeRGBA* n) { EXPECT_FLOAT_EQ(n->getRotation(), -40); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getRotation(), 270); }},
        {"rotate by keeps whole turns", [](NodeRGBA* n) { n->setRotation(15); },
         [](float d) { return RotateBy::create(d, -720); },
         [](NodeRGBA* n) { EXPECT_FLOAT_EQ(n->getRotation(), -345); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getRotation(), -705); }},
        {"fade to", [](NodeRGBA* n) { n->setOpacity(200); }, [](float d) { return FadeTo::create(d, 77); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 138); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"fade in starts transparent", [](NodeRGBA* n) { n->setOpacity(200); },
         [](float d) { return FadeIn::create(d); }, [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 127); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out starts opaque", [](NodeRGBA* n) { n->setOpacity(30); },
         [](float d) { return FadeOut::create(d); }, [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 127); },
         [](NodeRGBA* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"tint to", [](NodeRGBA* n) { n->setColor(Colour3B(200, 0, 100)); },
         [](float d) { return TintTo::create(d, 10, 20, 30); },
         [](NodeRGBA* n) { expectColour(n, Colour3B(105, 10, 65)); },
         [](NodeRGBA* n) { expectColour(n, Colour3B(10, 20, 30)); }},
        {"tint by stays within a byte", [](NodeRGBA* n) { n->setColor(Colour3B(100, 100, 100)); },
         [](float d) { return TintBy::create(d, -50, 40, 300); },
         [](NodeRGBA* n) { expectColour(n, Colour3B(75, 120, 250)); },
         [](NodeRGBA* n) { expectColour(n, Colour3B(50, 140, 255)); }},
    };
}

} // namespace

// Steps of 0.25 s are exact in float, so two of them stand precisely at the half-way point and
// four precisely at the end. Each case gets its own node, so nothing is left over from the case
// before.
TEST_F(ActionsTest, EachActionFollowsItsPathAndEndsOnItsExactValue) {
    for (const PathCase& c : pathCases()) {
        SCOPED_TRACE(c.name);
        NodeRGBA* node = runningNode();
        c.prepare(node);
        node->runAction(c.make(1.0f));
        steps(2, 0.25f);
        c.expectMid(node);
        steps(2, 0.25f);
        c.expectEnd(node);
        // The finished action must be gone within the same frame that completed it, not one frame
        // later.
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, ActionsEndOnTheFrameThatReachesTheirDuration) {
    // 0.55 s at 60 frames a second: the 33rd frame reaches it, within the
    // tolerance of float time steps.
    for (const PathCase& c : pathCases()) {
        SCOPED_TRACE(c.name);
        NodeRGBA* node = runningNode();
        c.prepare(node);
        node->runAction(c.make(0.55f));
        // 32 frames make about 0.533 s, still short of 0.55 s, so the action has to be running
        // yet.
        steps(32, 1.0f / 60);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        steps(1, 1.0f / 60);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        // The summed frame times need not equal 0.55 exactly, but the end value must still be
        // exact.
        c.expectEnd(node);
    }
}

// Zero durations must neither divide by zero into a bad value nor cost an extra frame.
TEST_F(ActionsTest, ZeroDurationsAndInstantActionsCompleteInTheirFirstStep) {
    NodeRGBA* node = runningNode();
    node->setOpacity(10);
    node->runAction(MoveTo::create(0, Point(5, 6)));
    node->runAction(FadeTo::create(0, 99));
    // Three zero-length children in a row: the sequence has to pass through all of them in one
    // step, not one child per frame.
    node->runAction(Sequence::create(ScaleTo::create(0, 2), DelayTime::create(0), RotateBy::create(0, 45)));

    NodeRGBA* shown = runningNode();
    shown->setVisible(false);
    shown->runAction(Show::create());
    NodeRGBA* hidden = runningNode();
    hidden->runAction(Hide::create());
    NodeRGBA* toggled = runningNode();
    // An odd number of toggles, so the visible node ends hidden only if all three run in the
    // single step.
    toggled->runAction(Repeat::create(ToggleVisibility::create(), 3));
    NodeRGBA* placed = runningNode();
    placed->runAction(Place::create(Point(-4, 8)));

    steps(1, 0.016f);
    expectPosition(node, Point(5, 6));
    EXPECT_EQ(node->getOpacity(), 99);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(toggled->isVisible());
    expectPosition(placed, Point(-4, 8));
    for (Node* n : {static_cast<Node*>(node), static_cast<Node*>(shown), static_cast<Node*>(hidden),
                    static_cast<Node*>(toggled), static_cast<Node*>(placed)})
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Relative paths are applied on top of the position the node has at each step, so several sources
// of movement add up instead of overwriting each other.
TEST_F(ActionsTest, MovesStackAndCarryAlongWhatOthersDo) {
    // Two moves at once add up.
    NodeRGBA* both = runningNode();
    both->runAction(MoveBy::create(1, Point(100, 0)));
    both->runAction(JumpBy::create(1, Point(0, 50), 10, 2));
    // A move carries along a displacement made by code meanwhile.
    NodeRGBA* nudged = runningNode();
    nudged->runAction(MoveBy::create(1, Point(100, 0)));
    // A move to computes its path at start; a later nudge is carried on top of it.
    NodeRGBA* moveTo = runningNode();
    // The path is fixed here as +200 from x = 0. The later jump to x = 50 shifts it whole, which
    // is why the node ends at 250 and not at the 200 asked for.
    moveTo->runAction(MoveTo::create(1, Point(200, 0)));
    moveTo->setPosition(50, 0); // after the start, before the first step
    // A bezier is stackable too.
    NodeRGBA* curve = runningNode();
    curve->runAction(BezierBy::create(1, BezierConfig{Point(60, 0), Point(0, 30), Point(60, 30)}));

    steps(2, 0.25f);
    // Half-way the move has given x = 50 and the jump y = 25; its two hops touch the ground at
    // this moment, so no height is added.
    expectPosition(both, Point(50, 25), 1e-4f);
    nudged->setPosition(nudged->getPosition() + Point(0, 30));
    curve->setPosition(curve->getPosition() + Point(-5, 5));
    steps(2, 0.25f);
    expectPosition(both, Point(100, 50));
    expectPosition(nudged, Point(100, 30));
    expectPosition(moveTo, Point(250, 0));
    // The curve's own end (60, 0) plus the nudge (-5, 5) made half-way.
    expectPosition(curve, Point(55, 5));
}

TEST_F(ActionsTest, StoppingByTagMidRunFreezesThatActionAndLeavesTheOthers) {
    NodeRGBA* node = runningNode();
    Action* move = MoveBy::create(1, Point(100, 0));
    move->setTag(5);
    Action* later =
        Sequence::create(DelayTime::create(0.75f), CallFunc::create([&] { log.push_back(at("call")); }));
    // The top bit is set, so as an int this tag is negative; such a tag must be found and stopped
    // like any other.
    later->setTag(static_cast<int>(0xCCCB0005u));
    node->runAction(move);
    node->runAction(later);
    node->runAction(RotateBy::create(1, 90));

    steps(2, 0.25f);
    // At 0.5 s the move is half done and the sequence is still inside its 0.75 s delay, so both
    // are stopped in mid-run.
    node->stopActionByTag(5);
    node->stopActionByTag(static_cast<int>(0xCCCB0005u));
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // This carries the time to 1 s, past the 0.75 s at which the stopped sequence would have made
    // its call.
    steps(2, 0.25f);
    EXPECT_EQ(node->getPositionX(), 50); // where the move stood when stopped
    EXPECT_EQ(node->getRotation(), 90);  // the untagged one ran on
    EXPECT_TRUE(log.empty());            // the stopped sequence never reached its call
}

namespace {

// A call target that reports its calls and its end.
class Receiver : public Ref {
public:
    // Both pointers are borrowed from the test's locals, which must outlive the receiver: the
    // destructor still writes through one of them.
    Receiver(std::vector<std::string>* log, bool* destroyed) : m_log(log), m_destroyed(destroyed) {}
    ~Receiver() override { *m_destroyed = true; }
    void ping() { m_log->push_back("ping"); }
    void withNode(Node* node) {
        m_log->push_back(node ? "node " + std::to_string(node->getTag()) : "no node");
    }
    // The cast to Integer is unchecked, so this may only be bound to a call whose data is an
    // Integer.
    void withData(Ref* sender, Ref* data) {
        m_log->push_back(sender && data ? "data " + std::to_string(static_cast<Integer*>(data)->getValue())
                                        : "?");
    }
    // The record is a plain pointer, not a Ref, so no call can keep it alive; its owner has to
    // keep it until the call has run.
    void withRecord(Node*, int* record) { m_log->push_back("record " + std::to_string(*record)); }

private:
    std::vector<std::string>* m_log;
    bool* m_destroyed;
};

// Calls inherited from a base are accepted too.
class DerivedReceiver : public Receiver {
public:
    using Receiver::Receiver;
};

} // namespace

TEST_F(ActionsTest, CallActionsKeepTheirTargetAliveUntilTheyAreDestroyed) {
    bool destroyed = false;
    // The test owns this first reference until the release below, after which only the call
    // actions hold the receiver.
    auto* receiver = new DerivedReceiver(&log, &destroyed);
    NodeRGBA* node = runningNode();
    node->setTag(42);
    int record = 7;
    // Once the pool drains, the data object is held by the test's watch and the call only.
    auto* data = new Integer(3);
    data->autorelease();
    RefPtr<Integer> watchData(data);
    // One sequence covers each form of call: no argument, the node, the node with a counted
    // object, and the node with a raw pointer. The cast to Ref* makes the data go in as a counted
    // object.
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create(receiver, &Receiver::ping),
                         CallFuncN::create(receiver, &Receiver::withNode),
                         CallFuncND::create(receiver, &Receiver::withData, static_cast<Ref*>(data)),
                         CallFuncND::create(receiver, &Receiver::withRecord, &record)));
    receiver->release(); // the calls hold it now
    // Half of the delay: no call has run, and the test has given up its reference, so the receiver
    // lives only through the waiting calls.
    steps(1, 0.25f);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(watchData->retainCount(), 2u); // the test's watch and the call
    // The delay ends and the four instant calls follow in this same frame, in their order in the
    // sequence.
    steps(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"ping", "node 42", "data 3", "record 7"}));
    // The finished sequence was released by the manager, and with it the calls.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(watchData->retainCount(), 1u);
}

TEST_F(ActionsTest, BlinkTogglesVisibilityAndRestoresItAtTheEnd) {
    NodeRGBA* node = runningNode();
    NodeRGBA* hidden = runningNode();
    hidden->setVisible(false);
    node->runAction(Blink::create(1, 2));
    hidden->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    // Samples fall every 0.125 s. At 0.25 s, the exact middle of the first blink, the node is
    // still hidden, and at 0.5 s the second blink hides it again. At 1 s the value is the restored
    // one: a third blink would begin there with the node hidden.
    for (int i = 0; i < 8; ++i) {
        steps(1, 0.125f);
        seen.push_back(node->isVisible());
    }
    // Each blink is half a second: hidden in its first half, shown in its second.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, false, true, true}));
    // The state from before the blink is what returns, so a node that began hidden is not left
    // visible.
    EXPECT_FALSE(hidden->isVisible());
}

namespace {
// Reports its destruction through a flag owned by the test, since the node itself can't be asked
// once it is gone.
class WatchedNode : public NodeRGBA {
public:
    explicit WatchedNode(bool* destroyed) : m_destroyed(destroyed) {}
    ~WatchedNode() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};
} // namespace

TEST_F(ActionsTest, RemoveSelfInsideASequenceRemovesTheNodeAndTheStepFinishesSafely) {
    bool destroyed = false;
    auto* node = new WatchedNode(&destroyed);
    scene->addChild(node);
    // Leaves the scene as the node's only lasting owner, so RemoveSelf gives up that reference
    // while the node's own sequence is still being stepped.
    node->release();
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { log.push_back(at("after")); })));
    steps(1, 0.1f);
    // The call behind RemoveSelf still runs, and in the same frame, although the node has already
    // left the scene.
    EXPECT_EQ(log, (std::vector<std::string>{"after@1"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Whatever kept the node alive through the step must have let go by its end.
    EXPECT_TRUE(destroyed);
}

// Runs each action followed by its reverse and expects the starting state again. Every forward
// action lasts 1 s in total, as the repeat with 4 * 0.25 s does, so a round trip takes the 2 s
// stepped below.
TEST_F(ActionsTest, ReversedActionsBringTheNodeBack) {
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> cases = {
        {"move by", [] { return MoveBy::create(1, Point(10.5f, -3)); }},
        {"jump by", [] { return JumpBy::create(1, Point(-8, 4), 20, 3); }},
        {"bezier by",
         [] {
             return BezierBy::create(1, BezierConfig{Point(30, 10), Point(0, 50), Point(30, -50)});
         }},
        {"scale by", [] { return ScaleBy::create(1, 4, 0.5f); }},
        {"rotate by", [] { return RotateBy::create(1, 200); }},
        {"tint by", [] { return TintBy::create(1, -40, 30, 0); }},
        {"fade in", [] { return FadeIn::create(1); }},
        {"sequence",
         [] { return Sequence::create(MoveBy::create(0.5f, Point(5, 0)), RotateBy::create(0.5f, 30)); }},
        {"spawn", [] { return Spawn::create(MoveBy::create(1, Point(5, 5)), ScaleBy::create(0.5f, 2)); }},
        {"repeat", [] { return Repeat::create(MoveBy::create(0.25f, Point(1, 2)), 4); }},
        {"ease", [] { return EaseBackOut::create(MoveBy::create(1, Point(6, 0))); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        NodeRGBA* node = runningNode();
        node->setPosition(1, 2);
        // Mid-range, so the tint to (60, 130, 100) meets no byte limit; a clamped channel would
        // not come back to 100.
        node->setColor(Colour3B(100, 100, 100));
        // Fade in starts from transparent and its reverse ends there, so 0 is the one start value
        // that this round trip restores.
        node->setOpacity(0);
        FiniteTimeAction* forward = make();
        // The reverse is taken before the forward action has run, so it can depend only on the
        // action's own values, not on the node.
        FiniteTimeAction* backward = forward->reverse();
        // Ends the test at once, because the sequence below needs a real second action.
        ASSERT_NE(backward, nullptr);
        node->runAction(Sequence::create(forward, backward));
        steps(8, 0.25f);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        expectPosition(node, Point(1, 2), 1e-4f);
        EXPECT_FLOAT_EQ(node->getScaleX(), 1);
        EXPECT_FLOAT_EQ(node->getScaleY(), 1);
        EXPECT_FLOAT_EQ(node->getRotation(), 0);
        expectColour(node, Colour3B(100, 100, 100));
        EXPECT_EQ(node->getOpacity(), 0);
    }
    // A reversed spawn starts its shorter children late, so they end together.
    NodeRGBA* node = runningNode();
    node->runAction(Spawn::create(MoveBy::create(1, Point(8, 0)), ScaleBy::create(0.5f, 2))->reverse());
    steps(2, 0.25f);
    // The scale lasts 0.5 s of the spawn's 1 s, so reversed it waits for the first half: the scale
    // is still 1 here and reaches 1/2 only at the end.
    EXPECT_EQ(node->getScale(), 1);
    steps(2, 0.25f);
    EXPECT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getPositionX(), -8);
    // Actions with absolute end points have no reverse.
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
}

// The call logs the tag of the node it is given, so the log shows both which node each copy ran on
// and in which frame.
TEST_F(ActionsTest, ACloneRunsOnAnotherNodeOnItsOwn) {
    Sequence* original = Sequence::create(MoveBy::create(0.5f, Point(10, 0)), CallFuncN::create([&](Node* n) {
                                              log.push_back(at("done " + std::to_string(n->getTag())));
                                          }));
    NodeRGBA* first = runningNode();
    first->setTag(1);
    NodeRGBA* second = runningNode();
    second->setTag(2);
    second->setPosition(100, 0);
    first->runAction(original);
    steps(1, 0.25f);
    // Cloned while the original is half done: the copy must start from zero on its new node. The
    // original ends at frame 2, the clone a frame later, after moving its own full 10 from 100 to
    // 110.
    second->runAction(original->clone());
    steps(2, 0.25f);
    EXPECT_EQ(first->getPositionX(), 10);
    EXPECT_EQ(second->getPositionX(), 110);
    EXPECT_EQ(log, (std::vector<std::string>{"done 1@2", "done 2@3"}));
}
