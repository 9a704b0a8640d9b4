// Sequence, spawn, repeat, repeat forever and speed, alone and nested: which
// call runs in which frame, and on which frame the whole ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "engine/scene/actions/Actions.h"

using namespace engine;

namespace {

// One row of the table. make builds the action tree from a factory it is handed, so a row can
// place named calls without touching the fixture. The factory turns a name into an instant action
// that logs that name with the current frame.
struct TimelineCase {
    const char* name;
    std::function<Action*(const std::function<FiniteTimeAction*(const char*)>& call)> make;
    // Must be the exact finishing frame and at least 1: the test runs one frame fewer, expects the
    // action alive, then runs the last one.
    int frames;                     // frames of 0.1 s until done (or run for, when forever)
    bool forever;                   // never done
    // In the order the calls run, so two entries with the same frame also fix which comes first.
    std::vector<std::string> calls; // "name@frame"
};

std::vector<TimelineCase> timelineCases() {
    using Call = std::function<FiniteTimeAction*(const char*)>;
    return {
        {"sequence runs its children in order",
         [](const Call& call) {
             // The delays end at 0.3 s and 0.5 s, so b runs in frame 3 and c in frame 5. a has
             // nothing to wait for and runs in the first frame.
             return Sequence::create(call("a"), DelayTime::create(0.3f), call("b"), DelayTime::create(0.2f),
                                     call("c"));
         },
         5,
         false,
         {"a@1", "b@3", "c@5"}},
        {"instant children run together when reached",
         [](const Call& call) {
             // Both calls are due at 0.2 s and share frame 2; b does not wait a frame for a. The
             // trailing delay then keeps the sequence alive until frame 3.
             return Sequence::create(DelayTime::create(0.2f), call("a"), call("b"), DelayTime::create(0.1f));
         },
         3,
         false,
         {"a@2", "b@2"}},
        {"a step across a boundary finishes one child and starts the next",
         [](const Call& call) {
             // Frame 2 covers 0.1 to 0.2 s and crosses 0.15 s, so a runs there. The second delay
             // ends at 0.25 s, inside frame 3.
             return Sequence::create(DelayTime::create(0.15f), call("a"), DelayTime::create(0.1f), call("b"));
         },
         3,
         false,
         {"a@2", "b@3"}},
        {"spawn runs together and lasts as long as its longest child",
         [](const Call& call) {
             // The instant child runs in frame 1 and the short branch ends in frame 2, yet the
             // spawn stays alive until 0.4 s.
             return Spawn::create(Sequence::create(DelayTime::create(0.2f), call("a")),
                                  Sequence::create(DelayTime::create(0.4f), call("b")), call("c"));
         },
         4,
         false,
         {"c@1", "a@2", "b@4"}},
        {"repeat restarts its child",
         [](const Call& call) {
             return Repeat::create(Sequence::create(DelayTime::create(0.2f), call("a")), 3);
         },
         6,
         false,
         {"a@2", "a@4", "a@6"}},
        {"a repeated child's leading call opens each round",
         [](const Call& call) {
             // Round two opens the moment round one ends, at 0.2 s, so its call lands in frame 2
             // and not 3. Nothing is logged in frame 6, because the third round is the last.
             return Repeat::create(Sequence::create(call("a"), DelayTime::create(0.2f)), 3);
         },
         6,
         false,
         {"a@1", "a@2", "a@4"}},
        {"repeat of zero times runs nothing",
         [](const Call& call) { return Sequence::create(Repeat::create(call("a"), 0), call("b")); },
         1,
         false,
         {"b@1"}},
        {"nested: a repeated spawn inside a sequence",
         [](const Call& call) {
             // Frame 2 holds two rounds: b closes the first, then a opens the second. Frame 4
             // likewise runs b before the sequence moves on to c.
             return Sequence::create(
                 Repeat::create(
                     Spawn::create(call("a"), Sequence::create(DelayTime::create(0.2f), call("b"))), 2),
                 call("c"));
         },
         4,
         false,
         {"a@1", "b@2", "a@2", "b@4", "c@4"}},
        {"speed doubles the pace",
         [](const Call& call) {
             // One second of content at factor 2 takes 0.5 s, which is frame 5.
             return Speed::create(Sequence::create(DelayTime::create(1.0f), call("a")), 2);
         },
         5,
         false,
         {"a@5"}},
        {"an ease reshapes a sequence's time line",
         // t squared reaches a half at t = 0.707: the call comes in the eighth frame.
         [](const Call& call) {
             // Frame 7 gives 0.7 squared = 0.49, just short of the half; frame 8 gives 0.64 and
             // crosses it.
             return EaseIn::create(
                 Sequence::create(DelayTime::create(0.5f), call("a"), DelayTime::create(0.5f)), 2);
         },
         10,
         false,
         {"a@8"}},
        {"repeat forever runs its leading call at every round",
         [](const Call& call) {
             // Unlike the counted repeat of the same child, a fourth round opens at 0.6 s, hence
             // the extra call in frame 6.
             return RepeatForever::create(Sequence::create(call("a"), DelayTime::create(0.2f)));
         },
         6,
         true,
         {"a@1", "a@2", "a@4", "a@6"}},
        {"repeat forever of an instant round runs once a frame",
         [](const Call& call) { return RepeatForever::create(Sequence::create(call("a"))); },
         3,
         true,
         {"a@1", "a@2", "a@3"}},
    };
}

} // namespace

// Runs each row on a new node, checking that the action is alive one frame before its end, gone on
// the end frame unless it is forever, and that the log matches exactly.
TEST_F(ActionsTest, SequenceSpawnAndRepeatComposeOnTheFrameTimeLine) {
    for (const TimelineCase& c : timelineCases()) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Frames are counted per row; without this reset the expected "name@frame" entries would
        // hold for the first row only.
        frame = 0;
        NodeRGBA* node = runningNode();
        // The inner lambda keeps the name as a bare pointer and runs frames later. That works
        // because the rows pass string literals, which live as long as the program.
        node->runAction(c.make([this](const char* name) {
            return CallFunc::create([this, name] { log.push_back(at(name)); });
        }));
        steps(c.frames - 1, 0.1f);
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        steps(1, 0.1f);
        EXPECT_EQ(node->numberOfRunningActions(), c.forever ? 1u : 0u);
        EXPECT_EQ(log, c.calls);
        // The forever rows are still running here and would go on logging into the next row.
        node->stopAllActions();
    }
}

TEST_F(ActionsTest, LongRepeatsKeepFrameExactRounds) {
    // Over a repeat of 1000 s a float progress is coarser than the time
    // tolerance, and rounds would end a frame late; each must end on its frame.
    const int rounds = 1000;
    std::vector<int> repeatFrames, foreverFrames;
    NodeRGBA* node = runningNode();
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([&] { repeatFrames.push_back(frame); })),
        rounds));
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([&] { foreverFrames.push_back(frame); }))));
    // A quarter second is exact in binary, so the step itself adds no rounding: 4 frames make one
    // round and 4000 frames make all of them.
    steps(4 * rounds, 0.25f);
    // Round i ends on frame 4i: 4, 8, up to 4000.
    std::vector<int> expected;
    for (int i = 1; i <= rounds; ++i)
        expected.push_back(4 * i);
    EXPECT_EQ(repeatFrames, expected);
    EXPECT_EQ(foreverFrames, expected);
    // The counted repeat has finished; only the endless one is left.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // And 60 frames of 1/60 s make each second of a repeat.
    repeatFrames.clear();
    frame = 0;
    node->stopAllActions();
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([&] { repeatFrames.push_back(frame); })), 3));
    // 1/60 has no exact float value, so sixty steps need not add up to exactly one second; the
    // round must still close on frame 60.
    steps(180, 1.0f / 60);
    EXPECT_EQ(repeatFrames, (std::vector<int>{60, 120, 180}));
}

TEST_F(ActionsTest, BoundariesInsideASequenceMoveNodesWithoutLosingTime) {
    NodeRGBA* node = runningNode();
    node->runAction(
        Sequence::create(MoveBy::create(0.25f, Point(10, 0)), MoveBy::create(0.25f, Point(0, 10))));
    steps(3, 0.1f);
    // 0.3 s in: the first move is done and the second has run 0.05 of its 0.25 s.
    EXPECT_EQ(node->getPositionX(), 10);
    // 0.05 of 0.25 s is a fifth of the way, so 2 of the 10 units.
    EXPECT_NEAR(node->getPositionY(), 2, 1e-4);
    steps(2, 0.1f);
    // After 0.5 s both moves are over, and the end position is compared exactly.
    EXPECT_EQ(node->getPositionY(), 10);
}
