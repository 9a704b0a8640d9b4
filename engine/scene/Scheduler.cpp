/*
 * Steps per-frame updates, timers and script timers, holding the records in vectors of unique_ptr
 * so that raw pointers to them survive growth. Schedule calls find or create a TargetEntry through
 * m_targetIndex, then attach a Timer or an UpdateEntry to it. Removal only sets a flag; compact()
 * frees flagged records, at once outside a tick or at the end of the outermost one. Callbacks can
 * therefore add or remove entries while the walks run, and entries added during a tick are marked
 * fresh and wait for the next. The Ref destroy hook drops the records of a dying target.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace engine {

// One timer of a target. While useDelay is set, the next run is due at delay rather than interval.
// generation changes on each re-schedule, which lets runTimers notice that a callback re-scheduled
// its own timer.
struct Scheduler::Timer {
    TimerKey key;
    ScheduleFunc fn;
    ScheduleFunc nextFn; // a new function given while this one runs
    float interval = 0;
    unsigned int repeat = kRepeatForever;
    float delay = 0;
    bool useDelay = false;
    double elapsed = 0;
    unsigned int timesRun = 0;
    unsigned int generation = 0;
    bool running = false;
    bool removed = false;
    bool fresh = false; // added during the current tick: waits for the next one
};

// The per-frame update of one target, owned by m_updates. TargetEntry::update points here without
// owning it, so that pointer must be cleared whenever removed is set.
struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    ScheduleFunc fn;
    bool removed = false;
    bool fresh = false;
};

// What is scheduled for one target, under a raw pointer that does not retain it. One paused flag
// covers its timers and its update. The entry lives until compact() finds it with no timers and no
// update.
struct Scheduler::TargetEntry {
    Ref* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
    UpdateEntry* update = nullptr;
};

// A script timer, found by id and tied to no target, so pausing or destroying targets does not
// touch it.
struct Scheduler::ScriptEntry {
    unsigned int id = 0;
    int handler = 0;
    float interval = 0;
    double elapsed = 0;
    bool paused = false;
    bool removed = false;
    bool fresh = false;
};

namespace {
// Never destroyed: objects may still die during static destruction at exit.
std::vector<Scheduler*>& liveSchedulers() {
    static auto* list = new std::vector<Scheduler*>();
    return *list;
}
// Shared by all schedulers; empty until setScriptInvoker fills it.
Scheduler::ScriptInvoker& scriptInvoker() {
    static Scheduler::ScriptInvoker invoker;
    return invoker;
}
// The tolerance lets a run happen on the tick where rounding leaves the summed steps a hair short
// of the due time, instead of one tick late.
bool isDue(double elapsed, double due) {
    return elapsed >= due - kTimeTolerance;
}
} // namespace

Scheduler::Scheduler() : m_ownerThread(std::this_thread::get_id()) {
    liveSchedulers().push_back(this);
    Ref::addDestroyHook(&Scheduler::onRefDestroyed);
}

Scheduler::~Scheduler() {
    auto& list = liveSchedulers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Runs for a dying Ref. The mark set in targetFor lets objects that were never scheduled leave
// before any look-up.
void Scheduler::onRefDestroyed(Ref* ref) {
    if (!ref->wasScheduled())
        return;
    // A scheduler is a Ref as well, so the one being destroyed is passed over.
    for (Scheduler* s : liveSchedulers())
        if (s != ref && s->findTarget(ref))
            s->unscheduleAllForTarget(ref);
}

void Scheduler::post(std::function<void()> fn) {
    PostQueue::instance().post(std::move(fn));
}

void Scheduler::setScriptInvoker(ScriptInvoker invoker) {
    scriptInvoker() = std::move(invoker);
}

// --- look-ups ---

Scheduler::TargetEntry* Scheduler::findTarget(const Ref* target) const {
    auto it = m_targetIndex.find(target);
    return it == m_targetIndex.end() ? nullptr : it->second;
}

// Returns the target's entry, or adds one at the end of m_targets, which fixes its place in the
// timer order. An existing entry keeps its pause state and ignores the argument. A new entry needs
// markScheduled(), or onRefDestroyed would skip this target and leave its pointer dangling here.
Scheduler::TargetEntry& Scheduler::targetFor(Ref* target, bool paused) {
    if (TargetEntry* e = findTarget(target))
        return *e;
    target->markScheduled();
    auto entry = std::make_unique<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    TargetEntry* raw = entry.get();
    m_targets.push_back(std::move(entry));
    m_targetIndex[target] = raw;
    return *raw;
}

// Passes over removed timers, so a key unscheduled during a tick and scheduled again gets a new
// timer while the old one waits for compact().
Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const TimerKey& key) const {
    for (const auto& t : entry.timers)
        if (!t->removed && t->key == key)
            return t.get();
    return nullptr;
}

// --- timers ---

void Scheduler::scheduleSelector(SelSchedule selector, Ref* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    // A timer without a selector runs through its function, and none is given here, so a null
    // selector would leave it nothing to call.
    if (!selector)
        return;
    scheduleTimer(TimerKey(selector), nullptr, target, interval, repeat, delay, paused);
}

void Scheduler::schedule(ScheduleFunc fn, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!fn)
        return;
    scheduleTimer(TimerKey(key), std::move(fn), target, interval, repeat, delay, paused);
}

// Adds a timer, or re-schedules the live one with the same key. elapsed is left alone on a
// re-schedule: a timer 0.8 s into a 1 s interval that is given 0.5 s is due on the next unpaused
// tick. With a delay, the kept time counts towards that delay.
void Scheduler::scheduleTimer(const TimerKey& key, ScheduleFunc fn, Ref* target, float interval,
                              unsigned int repeat, float delay, bool paused) {
    if (!engineAssert(target != nullptr, "a timer needs a target"))
        return;
    TargetEntry& entry = targetFor(target, paused);
    Timer* timer = findTimer(entry, key);
    if (!timer) {
        auto fresh = std::make_unique<Timer>();
        fresh->key = key;
        // A timer added partway through a tick must not be charged that tick's dt.
        fresh->fresh = m_tickDepth > 0;
        timer = fresh.get();
        entry.timers.push_back(std::move(fresh));
        if (timer->fresh)
            m_needsCompact = true;
    } else {
        // Makes runTimers skip its end-of-count check when this call came from the timer's own
        // callback.
        ++timer->generation;
    }
    // A re-scheduled timer keeps the time it has already run.
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = timer->delay > 0;
    timer->timesRun = 0;
    if (fn) {
        // Assigning to fn while it runs would destroy the closure being executed, so runTimers
        // moves the new one in after the call.
        if (timer->running)
            timer->nextFn = std::move(fn);
        else
            timer->fn = std::move(fn);
    }
}

void Scheduler::unschedule(const TimerKey& key, Ref* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry)
        return;
    if (Timer* t = findTimer(*entry, key)) {
        t->removed = true;
        m_needsCompact = true;
        // During a tick the walks hold pointers to these records, so freeing them waits for the
        // end of update().
        if (m_tickDepth == 0)
            compact();
    }
}

bool Scheduler::isScheduled(const TimerKey& key, const Ref* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && findTimer(*entry, key);
}

std::optional<TimerInfo> Scheduler::timerInfo(const TimerKey& key, const Ref* target) const {
    TargetEntry* entry = findTarget(target);
    if (!entry)
        return std::nullopt;
    Timer* t = findTimer(*entry, key);
    if (!t)
        return std::nullopt;
    TimerInfo info;
    info.interval = t->interval;
    info.repeat = t->repeat;
    info.delay = t->delay;
    info.elapsed = t->elapsed;
    info.timesRun = t->timesRun;
    // Taken from the target, as a timer has no pause state of its own.
    info.paused = entry->paused;
    return info;
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& e : m_targets)
        for (const auto& t : e->timers)
            if (!t->removed)
                ++n;
    return n;
}

// --- per-frame updates ---

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, ScheduleFunc fn) {
    if (!engineAssert(target != nullptr && fn != nullptr, "an update needs a target and a function"))
        return;
    TargetEntry& entry = targetFor(target, paused);
    if (entry.update)
        return;
    auto update = std::make_unique<UpdateEntry>();
    update->target = target;
    update->priority = priority;
    update->fn = std::move(fn);
    update->fresh = m_tickDepth > 0;
    entry.update = update.get();
    if (update->fresh) {
        // Inserting in the middle would disturb the walk of this tick: it joins at the end of it.
        m_updates.push_back(std::move(update));
        m_needsCompact = true;
        return;
    }
    // upper_bound places it after its equals: with priorities 0, 0, 5, a new 0 goes to index 2.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& u) { return p < u->priority; });
    m_updates.insert(pos, std::move(update));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry || !entry->update)
        return;
    entry->update->removed = true;
    // Cleared at once, so a callback can schedule a replacement in the same tick while the removed
    // record waits in m_updates.
    entry->update = nullptr;
    m_needsCompact = true;
    if (m_tickDepth == 0)
        compact();
}

bool Scheduler::hasUpdate(const Ref* target) const {
    TargetEntry* entry = findTarget(target);
    return entry && entry->update;
}

// --- removal and pause ---

void Scheduler::unscheduleAllForTarget(Ref* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry)
        return;
    // One of these timers may be running right now, so they are only flagged; runTimers tests the
    // flag again after the call.
    for (auto& t : entry->timers)
        t->removed = true;
    if (entry->update) {
        entry->update->removed = true;
        entry->update = nullptr;
    }
    m_needsCompact = true;
    if (m_tickDepth == 0)
        compact();
}

void Scheduler::unscheduleAll() {
    unscheduleEverything(false);
}

void Scheduler::unscheduleAllWithSystem() {
    unscheduleEverything(true);
}

// Flags the timers and script entries, but spares updates at kPrioritySystem unless withSystem is
// set. A target left with only such an update keeps its entry and its pause state.
void Scheduler::unscheduleEverything(bool withSystem) {
    for (auto& e : m_targets) {
        for (auto& t : e->timers)
            t->removed = true;
        if (e->update && (withSystem || e->update->priority != kPrioritySystem)) {
            e->update->removed = true;
            e->update = nullptr;
        }
    }
    for (auto& s : m_scripts)
        s->removed = true;
    m_needsCompact = true;
    if (m_tickDepth == 0)
        compact();
}

// Does nothing for a target without an entry, so a pause made before the first schedule is not
// remembered; the paused argument of that schedule call decides.
void Scheduler::pauseTarget(Ref* target) {
    if (TargetEntry* e = findTarget(target))
        e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetEntry* e = findTarget(target))
        e->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    TargetEntry* e = findTarget(target);
    return e && e->paused;
}

// --- script handlers ---

unsigned int Scheduler::scheduleScriptFunc(int handler, float interval, bool paused) {
    auto entry = std::make_unique<ScriptEntry>();
    entry->id = m_nextScriptId++;
    entry->handler = handler;
    entry->interval = std::max(0.0f, interval);
    entry->paused = paused;
    entry->fresh = m_tickDepth > 0;
    if (entry->fresh)
        m_needsCompact = true;
    unsigned int id = entry->id;
    m_scripts.push_back(std::move(entry));
    return id;
}

void Scheduler::unscheduleScriptEntry(unsigned int entryId) {
    for (auto& s : m_scripts)
        if (s->id == entryId)
            s->removed = true;
    m_needsCompact = true;
    if (m_tickDepth == 0)
        compact();
}

bool Scheduler::hasScriptEntry(unsigned int entryId) const {
    for (const auto& s : m_scripts)
        if (s->id == entryId && !s->removed)
            return true;
    return false;
}

// --- the tick ---

void Scheduler::update(float dt) {
    // The depth covers a callback that calls update() again: only the outermost call clears the
    // fresh marks and compacts, because the outer walks still hold pointers to the records.
    ++m_tickDepth;
    runUpdates(dt);
    runTimers(dt);
    runScripts(dt);
    if (--m_tickDepth == 0) {
        for (auto& u : m_updates)
            u->fresh = false;
        for (auto& e : m_targets)
            for (auto& t : e->timers)
                t->fresh = false;
        for (auto& s : m_scripts)
            s->fresh = false;
        if (m_needsCompact)
            compact();
    }
}

void Scheduler::runUpdates(float dt) {
    // Walks by index and reads the size each time, since a callback may append to m_updates and
    // move its storage.
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* u = m_updates[i].get();
        if (u->removed || u->fresh)
            continue;
        // Looked up just before the call, so a pause made by an earlier callback in this tick
        // already counts.
        TargetEntry* e = findTarget(u->target);
        if (!e || e->paused)
            continue;
        // Holds the target through its own callback. If the callback drops the last other
        // reference, the target dies after fn has returned.
        RefPtr<Ref> keep(u->target);
        u->fn(dt);
    }
}

// Adds dt to each unpaused timer and runs a due one once per walk. With ticks of 0.4 s, a 1 s
// timer runs at 1.2 s, is passed 1.2 and restarts from 0, so the extra 0.2 s is not carried over.
// A long tick gives one call with a large value, not several.
void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        TargetEntry* e = m_targets[i].get();
        for (std::size_t j = 0; j < e->timers.size(); ++j) {
            Timer* t = e->timers[j].get();
            if (t->removed || t->fresh || e->paused)
                continue;
            t->elapsed += dt;
            double due = t->useDelay ? t->delay : t->interval;
            if (!isDue(t->elapsed, due))
                continue;
            // Reports at least the due time, even when the tolerance let the timer run slightly
            // early.
            float passed = static_cast<float>(std::max(t->elapsed, due));
            unsigned int generation = t->generation;
            // These are set before the call: clearing useDelay afterwards would wipe out a delay
            // the callback has just asked for.
            t->elapsed = 0;
            t->useDelay = false;
            ++t->timesRun;
            {
                // The hold ends with this block. If the target dies here, the destroy hook flags t
                // as removed, but t itself stays allocated until compact(), so the checks below
                // can still read it.
                RefPtr<Ref> keep(e->target);
                t->running = true;
                if (t->key.selector)
                    (e->target->*(t->key.selector))(passed);
                else
                    t->fn(passed);
                t->running = false;
            }
            if (t->nextFn) {
                t->fn = std::move(t->nextFn);
                t->nextFn = nullptr;
            }
            // A timer re-scheduled from its own callback starts its new count.
            if (t->removed || t->generation != generation)
                continue;
            // repeat counts the runs after the first: with repeat 2, the third run makes timesRun
            // 3, which is above 2, and the timer goes.
            if (t->repeat != kRepeatForever && t->timesRun > t->repeat) {
                t->removed = true;
                m_needsCompact = true;
            }
        }
    }
}

// Same timing rule as runTimers, but without delay, repeat count or target.
void Scheduler::runScripts(float dt) {
    for (std::size_t i = 0; i < m_scripts.size(); ++i) {
        ScriptEntry* s = m_scripts[i].get();
        if (s->removed || s->fresh || s->paused)
            continue;
        s->elapsed += dt;
        if (!isDue(s->elapsed, s->interval))
            continue;
        float passed = static_cast<float>(std::max<double>(s->elapsed, s->interval));
        s->elapsed = 0;
        int handler = s->handler;
        // Copied first, so a handler that installs another invoker does not replace the function
        // being run.
        ScriptInvoker invoker = scriptInvoker();
        if (invoker)
            invoker(handler, passed);
    }
}

// Frees flagged records, so it must run only when no walk is in progress. Moving a unique_ptr
// leaves its record in place, so the pointers in m_targetIndex and TargetEntry::update stay valid
// for what is kept.
void Scheduler::compact() {
    m_needsCompact = false;
    // Updates added during a tick were appended; put every live one in priority order.
    std::vector<std::unique_ptr<UpdateEntry>> live;
    live.reserve(m_updates.size());
    for (auto& u : m_updates)
        if (!u->removed)
            live.push_back(std::move(u));
    // A stable sort keeps scheduling order among equals: 0, 5 and an appended 0 become the old 0,
    // the new 0, then 5.
    std::stable_sort(live.begin(), live.end(),
                     [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                         return a->priority < b->priority;
                     });
    m_updates.swap(live);

    std::vector<std::unique_ptr<TargetEntry>> targets;
    targets.reserve(m_targets.size());
    for (auto& e : m_targets) {
        auto& timers = e->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& t) { return t->removed; }),
                     timers.end());
        // The target may already be destroyed, so its pointer serves only as a key here and must
        // not be dereferenced.
        if (timers.empty() && !e->update)
            m_targetIndex.erase(e->target);
        else
            targets.push_back(std::move(e));
    }
    m_targets.swap(targets);

    m_scripts.erase(std::remove_if(m_scripts.begin(), m_scripts.end(),
                                   [](const std::unique_ptr<ScriptEntry>& s) { return s->removed; }),
                    m_scripts.end());
}

} // namespace engine
