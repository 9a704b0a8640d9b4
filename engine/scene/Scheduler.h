#pragma once
// Timers and per-frame updates, stepped once per frame on the GL thread.
//
// Targets may be any Ref. The scheduler never keeps a target alive: when a
// target is destroyed, its timers and updates go with it (through the Ref
// destroy hook). A target is retained only for the duration of its own
// callback, so a callback that removes or releases its target stays safe.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A member function of a Ref-derived class taking the elapsed time.
using SelSchedule = void (Ref::*)(float);
using ScheduleFunc = std::function<void(float)>;

// Repeat count meaning "until unscheduled".
constexpr unsigned int kRepeatForever = UINT_MAX - 1;
// Priority of the scheduler's own system updates (the action manager): runs before everything else.
constexpr int kPrioritySystem = INT_MIN;

// Converts a member function of any Ref-derived class into the selector type.
template <class T> SelSchedule scheduleSelector(void (T::*fn)(float)) {
    static_assert(std::is_base_of<Ref, T>::value, "schedule targets are Refs");
    return static_cast<SelSchedule>(fn);
}

// How a timer is identified within its target: a selector, or a key text for
// function timers (lambdas).
struct TimerKey {
    SelSchedule selector = nullptr;
    std::string name;
    TimerKey() = default;
    TimerKey(SelSchedule sel) : selector(sel) {}        // NOLINT: implicit by design
    TimerKey(std::string key) : name(std::move(key)) {} // NOLINT
    TimerKey(const char* key) : name(key) {}            // NOLINT
    bool operator==(const TimerKey& o) const { return selector == o.selector && name == o.name; }
};

// A read-only view of a timer, for tests and diagnostics.
struct TimerInfo {
    float interval = 0;
    unsigned int repeat = kRepeatForever;
    float delay = 0;
    double elapsed = 0; // time run since the last call (or since scheduling)
    unsigned int timesRun = 0;
    bool paused = false;
};

class Scheduler : public Ref {
public:
    Scheduler();
    ~Scheduler() override;

    // One tick: per-frame updates by ascending priority (the action manager is
    // registered at kPrioritySystem, so it comes first), then timers (targets in
    // the order they were first scheduled, a target's timers in scheduling
    // order), then script timers.
    void update(float dt);

    // --- timers ---
    // interval 0 = every tick; repeat R = R + 1 runs in all; delay d = the first
    // run comes d after scheduling. Re-scheduling an existing (target, key) pair
    // keeps the time already run and takes the new interval, repeat and delay.
    // `paused` applies when the target has nothing scheduled yet; otherwise the
    // target's current pause state holds.
    void scheduleSelector(SelSchedule selector, Ref* target, float interval, unsigned int repeat, float delay,
                          bool paused);
    void scheduleSelector(SelSchedule selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    void schedule(ScheduleFunc fn, Ref* target, const std::string& key, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(ScheduleFunc fn, Ref* target, const std::string& key, float interval, bool paused) {
        schedule(std::move(fn), target, key, interval, kRepeatForever, 0.0f, paused);
    }
    void unscheduleSelector(SelSchedule selector, Ref* target) { unschedule(TimerKey(selector), target); }
    void unschedule(const TimerKey& key, Ref* target);
    bool isScheduled(const TimerKey& key, const Ref* target) const;
    std::optional<TimerInfo> timerInfo(const TimerKey& key, const Ref* target) const;

    // --- per-frame updates ---
    // Calls fn(dt) every tick; ascending priority, equal priorities in
    // scheduling order. Scheduling a target that already has an update changes nothing.
    void scheduleUpdate(Ref* target, int priority, bool paused, ScheduleFunc fn);
    void unscheduleUpdate(Ref* target);
    bool hasUpdate(const Ref* target) const;

    // Timers and the update of one target; also from inside its own callbacks and destructor.
    void unscheduleAllForTarget(Ref* target);
    // Everything, except the system updates (the action manager).
    void unscheduleAll();
    // Everything, system updates included.
    void unscheduleAllWithSystem();

    // No time accumulates for a paused target.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // --- script handlers ---
    // A timer that calls a script handler by its reference id. The script area
    // installs the invoker; until then the entries tick and call nothing.
    using ScriptInvoker = std::function<void(int handler, float elapsed)>;
    unsigned int scheduleScriptFunc(int handler, float interval, bool paused);
    void unscheduleScriptEntry(unsigned int entryId);
    bool hasScriptEntry(unsigned int entryId) const;
    static void setScriptInvoker(ScriptInvoker invoker);

    // Runs fn on the GL thread at the start of the next frame; any thread.
    static void post(std::function<void()> fn);

    // Number of live (not removed) timers over every target; for tests.
    std::size_t timerCount() const;

private:
    void unscheduleEverything(bool withSystem);
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;
    struct ScriptEntry;

    void scheduleTimer(const TimerKey& key, ScheduleFunc fn, Ref* target, float interval, unsigned int repeat,
                       float delay, bool paused);
    TargetEntry* findTarget(const Ref* target) const;
    TargetEntry& targetFor(Ref* target, bool paused);
    Timer* findTimer(const TargetEntry& entry, const TimerKey& key) const;
    void runTimers(float dt);
    void runUpdates(float dt);
    void runScripts(float dt);
    void compact();
    static void onRefDestroyed(Ref* ref);

    std::vector<std::unique_ptr<UpdateEntry>> m_updates; // sorted by priority, then scheduling order
    std::vector<std::unique_ptr<TargetEntry>> m_targets; // order of first scheduling
    std::unordered_map<const Ref*, TargetEntry*> m_targetIndex;
    std::vector<std::unique_ptr<ScriptEntry>> m_scripts;
    unsigned int m_nextScriptId = 1;
    std::thread::id m_ownerThread; // the GL thread
    int m_tickDepth = 0;
    bool m_needsCompact = false;
};

} // namespace engine
