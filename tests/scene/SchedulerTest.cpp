/*
 * Checks the director's scheduler: selector, keyed, per-frame update and script timers, plus
 * functions posted from another thread. Time advances only through the frame stepper, so each
 * expectation is an exact frame number or call count. A counting target notes the frame and the
 * time given at each run, and can run extra code inside its callback. Many tests use that to
 * unschedule, reschedule or free things in the middle of a tick, where the scheduler's own
 * bookkeeping is most easily upset.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"

using engine::kRepeatForever;
using engine::Ref;
using engine::Scheduler;

namespace {

// Any Ref can be a target; this one counts its calls and the times it was given.
class Target : public Ref {
public:
    // Records the run before calling onTick, so code in onTick already sees this call counted; the
    // re-arming test relies on that to stop at three runs. The two lists match index by index.
    void tick(float dt) {
        calls.push_back(dt);
        frames.push_back(frame);
        if (onTick)
            onTick();
    }
    void other(float) { ++otherCalls; }
    std::vector<float> calls;
    std::vector<int> frames;
    int frame = 0;
    int otherCalls = 0;
    // Left empty by default, in which case tick only records. Code placed here runs in the middle
    // of the scheduler's tick.
    std::function<void()> onTick;
};

class SchedulerTest : public testsupport::EngineTest {
protected:
    Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
    // Frames of dt through the director, numbering them on the target.
    void run(Target& t, int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The number is set before the step so that a run during this frame records this
            // frame. Numbering carries on over several calls of run; a test that wants to count
            // from 1 again sets m_frame back to 0.
            t.frame = ++m_frame;
            stepper.step(dt);
        }
    }
    testsupport::FrameStepper stepper;
    int m_frame = 0;
};

// A timer is identified by selector and target together: the same selector on two targets makes
// two timers, and these two selectors on one target do as well.
const engine::SelSchedule kTick = engine::scheduleSelector(&Target::tick);
const engine::SelSchedule kOther = engine::scheduleSelector(&Target::other);

TEST_F(SchedulerTest, IntervalTimerFiresOnExactFramesAndIsGivenTheInterval) {
    engine::RefPtr<Target> t(new Target);
    t->release();
    scheduler()->scheduleSelector(kTick, t.get(), 1.0f, false);
    run(*t, 180, 1.0f / 60);
    // Sixty frames of 1/60 s have to count as a full second. If rounding in the summed time lost a
    // hair, the run would slip to frame 61.
    EXPECT_EQ(t->frames, (std::vector<int>{60, 120, 180}));
    for (float dt : t->calls)
        EXPECT_GE(dt, 1.0f);
    // A frame as long as the interval fires on that frame.
    engine::RefPtr<Target> u(new Target);
    u->release();
    scheduler()->scheduleSelector(kTick, u.get(), 0.5f, false);
    run(*u, 1, 0.5f);
    EXPECT_EQ(u->calls.size(), 1u);
}

TEST_F(SchedulerTest, RepeatAndDelayGiveTheRightRunFrames) {
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> frames; // with dt 0.1 s, over 12 frames
    };
    const std::vector<Case> cases = {
        {0.0f, kRepeatForever, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, // every tick
        {0.3f, 2, 0.0f, {3, 6, 9}},                                            // 2 repeats = 3 runs
        {0.2f, 1, 0.5f, {5, 7}},                                               // delay, then the interval
        {0.0f, 0, 0.4f, {4}},                                                  // scheduleOnce
        {0.5f, kRepeatForever, 0.1f, {1, 6, 11}},
    };
    for (const Case& c : cases) {
        engine::RefPtr<Target> t(new Target);
        t->release();
        // The repeat count is the number of runs after the first, and a delay replaces the wait
        // before the first run: delay 0.5 with interval 0.2 gives frames 5 and 7. In double
        // precision three times 0.1f falls just short of 0.3f, so time summed that way needs a
        // tolerance for the 0.3 row to run on frame 3.
        scheduler()->scheduleSelector(kTick, t.get(), c.interval, c.repeat, c.delay, false);
        m_frame = 0;
        run(*t, 12, 0.1f);
        EXPECT_EQ(t->frames, c.frames)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
        bool finite = c.repeat != kRepeatForever;
        // A timer with a finite count removes itself after its last run, and the finite rows all
        // finish within the 12 frames.
        EXPECT_EQ(scheduler()->isScheduled(kTick, t.get()), !finite);
    }
}

TEST_F(SchedulerTest, UnscheduleInsideItsOwnCallbackRunsOnceAndStopsLaterTimersOfTheTick) {
    engine::RefPtr<Target> t(new Target);
    t->release();
    Target* raw = t.get();
    t->onTick = [&] {
        scheduler()->unscheduleSelector(kTick, raw);
        scheduler()->unscheduleSelector(kOther, raw); // scheduled after: must not run in this tick
    };
    scheduler()->scheduleSelector(kTick, raw, 0.0f, false);
    scheduler()->scheduleSelector(kOther, raw, 0.0f, false);
    run(*t, 5, 0.1f);
    EXPECT_EQ(t->calls.size(), 1u);
    EXPECT_EQ(t->otherCalls, 0);
    // Neither timer may linger, although one was removed while its own callback was still running
    // and the other while it was waiting for its turn in the same tick.
    EXPECT_EQ(scheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, ReschedulingKeepsTheTimeAlreadyRun) {
    engine::RefPtr<Target> t(new Target);
    t->release();
    // A one-shot at 5 s shortened to 2 s after 3 s: overdue, so it runs at the next tick.
    scheduler()->scheduleSelector(kTick, t.get(), 0.0f, 0, 5.0f, false);
    run(*t, 3, 1.0f);
    // Scheduling the same pair again changes the existing timer and adds no second one, so the
    // count stays 1 and the 3 s already run still stand.
    scheduler()->scheduleSelector(kTick, t.get(), 0.0f, 0, 2.0f, false);
    EXPECT_EQ(scheduler()->timerCount(), 1u);
    EXPECT_NEAR(scheduler()->timerInfo(kTick, t.get())->elapsed, 3.0, 1e-9);
    run(*t, 1, 0.1f);
    EXPECT_EQ(t->frames, (std::vector<int>{4}));

    // A repeating 1 s timer stretched to 2 s half-way keeps its half second.
    engine::RefPtr<Target> u(new Target);
    u->release();
    scheduler()->scheduleSelector(kTick, u.get(), 1.0f, false);
    m_frame = 0;
    run(*u, 5, 0.1f);
    scheduler()->scheduleSelector(kTick, u.get(), 2.0f, false);
    run(*u, 20, 0.1f);
    // Five frames gave 0.5 s, so 1.5 s of the new 2 s remain: 15 more frames, hence frame 20.
    // Starting from zero would have given frame 25.
    EXPECT_EQ(u->frames, (std::vector<int>{20}));
    EXPECT_FLOAT_EQ(scheduler()->timerInfo(kTick, u.get())->interval, 2.0f);
}

TEST_F(SchedulerTest, OneShotRearmedFromItsOwnCallbackRunsAgain) {
    engine::RefPtr<Target> t(new Target);
    t->release();
    Target* raw = t.get();
    t->onTick = [&] {
        // The one-shot has used up its only run when this schedules the same pair again. The
        // removal of the spent timer must not take the new one with it, or the runs would end
        // after frame 2 and not continue on 4 and 6.
        if (raw->calls.size() < 3)
            scheduler()->scheduleSelector(kTick, raw, 0.0f, 0, 0.2f, false);
    };
    scheduler()->scheduleSelector(kTick, raw, 0.0f, 0, 0.2f, false);
    run(*t, 10, 0.1f);
    EXPECT_EQ(t->frames, (std::vector<int>{2, 4, 6}));
    EXPECT_FALSE(scheduler()->isScheduled(kTick, raw));
}

TEST_F(SchedulerTest, TimerAddedDuringATickWaitsForTheNextTick) {
    engine::RefPtr<Target> a(new Target), b(new Target);
    a->release();
    b->release();
    Target* rb = b.get();
    a->onTick = [&] { scheduler()->scheduleSelector(kTick, rb, 0.0f, false); };
    // Zero delay and zero repeats make this run once, on the first frame, which puts the
    // scheduling of b's timer inside that tick.
    scheduler()->scheduleSelector(kTick, a.get(), 0.0f, 0, 0.0f, false);
    run(*a, 1, 0.1f);
    EXPECT_TRUE(b->calls.empty());
    b->frame = 2;
    stepper.step(0.1f);
    ASSERT_EQ(b->calls.size(), 1u);
    // A value of 0.2 here would mean that b had been charged for the frame during which it was
    // added.
    EXPECT_FLOAT_EQ(b->calls[0], 0.1f); // only the time of its own first tick
}

TEST_F(SchedulerTest, OrderInsideATickIsActionsThenUpdatesByPriorityThenTimers) {
    std::vector<std::string> order;
    engine::RefPtr<Target> t1(new Target), t2(new Target), t3(new Target), timers(new Target);
    for (Ref* r : {static_cast<Ref*>(t1.get()), static_cast<Ref*>(t2.get()), static_cast<Ref*>(t3.get()),
                   static_cast<Ref*>(timers.get())})
        r->release();
    // Entries are added in nearly the reverse of the expected order, so the result cannot come
    // from insertion order alone. Insertion order decides only between equals: the two updates at
    // priority 5 and the two timers.
    scheduler()->schedule([&](float) { order.push_back("timer-a"); }, timers.get(), "a", 0.0f, false);
    scheduler()->schedule([&](float) { order.push_back("timer-b"); }, timers.get(), "b", 0.0f, false);
    scheduler()->scheduleUpdate(t1.get(), 5, false, [&](float) { order.push_back("update5"); });
    scheduler()->scheduleUpdate(t2.get(), -1, false, [&](float) { order.push_back("update-1"); });
    scheduler()->scheduleUpdate(t3.get(), 5, false, [&](float) { order.push_back("update5-second"); });
    // An action manager of its own at the system priority runs ahead of everything.
    engine::RefPtr<engine::ActionManager> manager(new engine::ActionManager);
    manager->release();
    scheduler()->scheduleUpdate(manager.get(), engine::kPrioritySystem, false,
                                [&](float) { order.push_back("actions"); });
    stepper.step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"actions", "update-1", "update5", "update5-second", "timer-a",
                                               "timer-b"}));
}

TEST_F(SchedulerTest, PausedTargetAccumulatesNoTime) {
    engine::RefPtr<Target> t(new Target);
    t->release();
    int updates = 0;
    scheduler()->scheduleSelector(kTick, t.get(), 1.0f, false);
    scheduler()->scheduleUpdate(t.get(), 0, false, [&](float) { ++updates; });
    run(*t, 5, 0.1f);
    scheduler()->pauseTarget(t.get());
    EXPECT_TRUE(scheduler()->isTargetPaused(t.get()));
    run(*t, 50, 0.1f);
    scheduler()->resumeTarget(t.get());
    run(*t, 5, 0.1f);
    // Five frames give 0.5 s, frames 6 to 55 pass while paused and add nothing, and five more
    // complete the second on frame 60. The update entry pauses along with the timer, which gives
    // 10 updates and not 60.
    EXPECT_EQ(t->frames, (std::vector<int>{60}));
    EXPECT_EQ(updates, 10);
}

TEST_F(SchedulerTest, TargetsAreNotKeptAliveAndTheirTimersGoWithThem) {
    auto* t = new Target;
    scheduler()->scheduleSelector(kTick, t, 0.1f, false);
    scheduler()->scheduleUpdate(t, 0, false, [](float) {});
    // Two entries refer to the target, yet the count is still the creator's 1, so the release
    // below really destroys it. Target has no destructor that unschedules, so the timers must go
    // as part of the object's own destruction.
    EXPECT_EQ(t->retainCount(), 1u);
    t->release();
    EXPECT_EQ(scheduler()->timerCount(), 0u);
    EXPECT_FALSE(scheduler()->hasUpdate(t));
    stepper.step(0.1f); // nothing calls the freed object (the sanitizers would say so)
}

TEST_F(SchedulerTest, TargetReleasedFromInsideItsOwnCallbackLivesUntilTheCallbackReturns) {
    auto* t = new Target;
    bool aliveInCallback = false;
    t->onTick = [&] {
        // The function now running is itself stored in the target, so freeing the object here
        // would destroy the running code's own captures. The scheduler has to hold a reference for
        // the length of the call.
        t->release(); // the last reference
        aliveInCallback = t->retainCount() >= 1;
        t->otherCalls = 7; // still usable here
    };
    scheduler()->scheduleSelector(kTick, t, 0.0f, false);
    scheduler()->schedule([](float) {}, t, "second", 0.0f, false);
    std::size_t live = Ref::liveCount();
    stepper.step(0.1f);
    EXPECT_TRUE(aliveInCallback);
    // The live count was taken just before the step, so objects made earlier cancel out and the
    // difference is the target alone. Its second timer goes too, even though it never got the
    // chance to remove itself.
    EXPECT_EQ(Ref::liveCount(), live - 1);
    EXPECT_EQ(scheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, UnscheduleAllFromADestructorDuringATick) {
    // A node whose timer destroys another node: that node's destructor unschedules
    // its own timer in the middle of the tick, and the rest of the tick goes on.
    engine::RefPtr<Target> first(new Target), last(new Target);
    first->release();
    last->release();
    scheduler()->scheduleSelector(kTick, first.get(), 0.0f, 0, 0.0f, false);
    auto* victim = new engine::Node;
    // A node that has not entered keeps its timers paused, and then zero runs would prove nothing.
    // Entering by hand leaves the victim's timer ready to fire, placed between those of first and
    // last.
    victim->onEnter();
    int victimRuns = 0;
    victim->schedule([&](float) { ++victimRuns; }, "victim");
    scheduler()->scheduleSelector(kTick, last.get(), 0.0f, false);
    first->onTick = [&] { victim->release(); };
    stepper.step(0.1f);
    EXPECT_EQ(victimRuns, 0);
    // The timer after the removed one still runs exactly once, so the removal neither ended the
    // tick early nor made it skip or repeat an entry.
    EXPECT_EQ(last->calls.size(), 1u);
}

TEST_F(SchedulerTest, ScriptEntriesCallTheInstalledInvokerUntilRemoved) {
    std::vector<std::pair<int, float>> calls;
    Scheduler::setScriptInvoker([&](int handler, float dt) { calls.emplace_back(handler, dt); });
    unsigned int every = scheduler()->scheduleScriptFunc(11, 0.0f, false);
    unsigned int half = scheduler()->scheduleScriptFunc(22, 0.5f, false);
    unsigned int paused = scheduler()->scheduleScriptFunc(33, 0.0f, true);
    EXPECT_NE(every, half);
    stepper.steps(5, 0.1f);
    scheduler()->unscheduleScriptEntry(every);
    stepper.steps(5, 0.1f);
    // The invoker is static and refers to the local list, so it has to be taken out before the
    // test ends; otherwise a script entry firing later would write to a list that is gone.
    Scheduler::setScriptInvoker(nullptr);
    int elevens = 0, twentyTwos = 0;
    for (auto& c : calls) {
        if (c.first == 11)
            ++elevens;
        if (c.first == 22)
            ++twentyTwos;
        EXPECT_NE(c.first, 33);
    }
    // Handler 11 runs on each of the first five frames and is then removed. Handler 22 is due
    // every 0.5 s, so it runs on frames 5 and 10. Handler 33 was added paused: it never runs, but
    // its entry remains.
    EXPECT_EQ(elevens, 5);
    EXPECT_EQ(twentyTwos, 2);
    EXPECT_FALSE(scheduler()->hasScriptEntry(every));
    EXPECT_TRUE(scheduler()->hasScriptEntry(paused));
}

TEST_F(SchedulerTest, PostedFunctionsRunAtTheStartOfTheNextFrameInOrder) {
    std::vector<int> ran;
    std::thread worker([&] {
        Scheduler::post([&] { ran.push_back(1); });
        Scheduler::post([&] {
            ran.push_back(2);
            Scheduler::post([&] { ran.push_back(3); }); // posted during the drain: next frame
        });
    });
    // Joining first means both functions are queued before the frame starts. They have not run
    // yet, because posting only queues them; they run inside the step, so the list needs no lock.
    worker.join();
    EXPECT_TRUE(ran.empty());
    stepper.step(0.1f);
    // The drain takes only what was queued when it began. A function that keeps posting itself
    // therefore runs once per frame and cannot hold the frame up for good.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    stepper.step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

} // namespace
