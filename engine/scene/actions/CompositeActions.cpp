/*
 * Builds actions out of other actions and passes time or progress down to them. Sequence, Spawn
 * and Repeat turn their progress into a time on their own time line, in double precision, and
 * start, drive and stop children as that time crosses their boundaries. RepeatForever and Speed
 * forward step() to a single inner action instead. A child that runs to its end gets
 * startWithTarget(), a last update of 1.0, then stop(). clone() and reverse() build new children
 * and give null when one of them cannot be made.
 */
#include "engine/scene/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The non-null actions, each once checked.
std::vector<ChildAction> childrenOf(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<ChildAction> children;
    children.reserve(actions.size());
    for (FiniteTimeAction* action : actions)
        if (engineAssert(action != nullptr, "a null action in a sequence or spawn is left out"))
            children.emplace_back(action);
    return children;
}

// Copies (or reverses) every child; null when one of them cannot be.
template <class Make>
bool transformChildren(const std::vector<ChildAction>& children, bool backwards, Make make,
                       std::vector<FiniteTimeAction*>* out) {
    out->clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Backwards, three children are visited as 2, 1, 0. After a failure the list may be partly
        // filled, so callers must not use it.
        const ChildAction& child = children[backwards ? children.size() - 1 - i : i];
        FiniteTimeAction* made = make(child.action.get());
        if (!made)
            return false;
        out->push_back(made);
    }
    return true;
}

FiniteTimeAction* cloneOf(FiniteTimeAction* action) {
    return action->clone();
}
FiniteTimeAction* reverseOf(FiniteTimeAction* action) {
    return action->reverse();
}

} // namespace

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    return createAction<DelayTime>(duration);
}

// Nothing to apply: the duration alone matters, as it holds back what follows in a sequence.
void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const {
    return create(m_duration);
}

DelayTime* DelayTime::reverse() const {
    return create(m_duration);
}

// --- CompositeAction ---

void CompositeAction::step(float dt) {
    // The flag tells update() that its float argument comes from this action's own step and can be
    // worked out again from m_elapsed.
    m_inOwnStep = true;
    ActionInterval::step(dt);
    m_inOwnStep = false;
}

// Outside its own step, the caller chose t, so it is used as given. Inside, t is ignored and
// progress is recomputed in double: 1.5 s into 6 s gives 0.25.
void CompositeAction::update(float t) {
    if (!m_inOwnStep) {
        updatePrecise(t);
        return;
    }
    // The same rule as the interval step, without the float rounding of t.
    double progress = 1.0;
    // With a duration of 0 and no time elapsed, this test fails, so progress is 1 and the division
    // by zero is never reached.
    if (m_elapsed < m_duration - kTimeTolerance)
        progress = std::min(1.0, std::max(0.0, m_elapsed / m_duration));
    updatePrecise(progress);
}

// --- Sequence ---

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    m_children = childrenOf(actions);
    m_ends.clear();
    double total = 0;
    for (const ChildAction& child : m_children) {
        // Each end is a running sum: durations 1, 2 and 0.5 give ends 1, 3 and 3.5. An empty
        // sequence has a duration of 0.
        total += child.action->getDuration();
        m_ends.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
    // Only the first child starts here. Later ones start when reached, so they begin from the
    // state their predecessors left on the target.
    if (!m_children.empty()) {
        m_children[0].action->startWithTarget(target);
        m_currentStarted = true;
    }
}

void Sequence::updatePrecise(double t) {
    const double time = t * m_duration;
    // m_target is tested before each child, so the loop ends if a child's last update leaves the
    // sequence without a target.
    while (m_current < m_children.size() && m_target) {
        const ChildAction& child = m_children[m_current];
        if (!m_currentStarted) {
            child.action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const double end = m_ends[m_current];
        // Full progress finishes the remaining children whatever the rounding, since m_duration is
        // only the float form of the double total in m_ends.
        if (t >= 1.0 || time >= end - kTimeTolerance) {
            child.update(1.0);
            child.action->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        // Progress does not go back past the running child (an ease may swing it below 0).
        const double duration = child.action->getDuration();
        // A child of 0 s gets here only when time is still before its start; the test then
        // prevents a division by zero.
        if (duration > 0)
            child.update((time - (end - duration)) / duration);
        return;
    }
}

void Sequence::stop() {
    // Finished children were stopped in updatePrecise and later ones have not started, so only the
    // current one may need stopping.
    if (m_current < m_children.size() && m_currentStarted)
        m_children[m_current].action->stop();
    m_currentStarted = false;
    CompositeAction::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    return transformChildren(m_children, false, cloneOf, &copies) ? create(copies) : nullptr;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return transformChildren(m_children, true, reverseOf, &reversed) ? create(reversed) : nullptr;
}

// --- Spawn ---

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    m_children = childrenOf(actions);
    m_running.assign(m_children.size(), false);
    float longest = 0;
    for (const ChildAction& child : m_children)
        longest = std::max(longest, child.action->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i].action->startWithTarget(target);
        m_running[i] = true;
    }
}

// The children share one clock. With durations 1 and 3, t = 0.5 means 1.5 s: the first child is
// finished and the second gets 0.5. A child of 0 s finishes on the first update at time 0 or
// later.
void Spawn::updatePrecise(double t) {
    const double time = t * m_duration;
    for (std::size_t i = 0; i < m_children.size() && m_target; ++i) {
        if (!m_running[i])
            continue;
        const ChildAction& child = m_children[i];
        const double duration = child.action->getDuration();
        if (t >= 1.0 || time >= duration - kTimeTolerance) {
            // Cleared before the last update, so if that update stops the whole spawn,
            // Spawn::stop() passes over this child and leaves it to the call below.
            m_running[i] = false;
            child.update(1.0);
            child.action->stop();
        } else if (duration > 0) {
            child.update(time / duration);
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_running[i]) {
            m_running[i] = false;
            m_children[i].action->stop();
        }
    CompositeAction::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    return transformChildren(m_children, false, cloneOf, &copies) ? create(copies) : nullptr;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!transformChildren(m_children, false, reverseOf, &reversed))
        return nullptr;
    // Played backwards, a shorter child ends with the longest one, so it starts late.
    for (FiniteTimeAction*& child : reversed)
        if (child->getDuration() < m_duration)
            child = Sequence::create(DelayTime::create(m_duration - child->getDuration()), child);
    // In a 3 s spawn, a 1 s child has by now become a 2 s delay followed by the reversed child.
    return create(reversed);
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAction<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!engineAssert(action != nullptr, "a repeat needs an action"))
        return false;
    m_inner = ChildAction(action);
    m_times = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_completed = 0;
    // With 0 times the duration is 0 and the inner action is never started, updated or stopped.
    m_innerRunning = m_times > 0;
    if (m_innerRunning)
        m_inner.action->startWithTarget(target);
}

void Repeat::updatePrecise(double t) {
    const double round = m_inner.action->getDuration();
    const double time = t * m_duration;
    while (m_innerRunning && m_target) {
        const double roundEnd = (m_completed + 1.0) * round;
        if (t < 1.0 && time < roundEnd - kTimeTolerance)
            break;
        m_inner.update(1.0);
        m_inner.action->stop();
        // The target is tested again because the last update or the stop may have ended the repeat
        // itself.
        if (++m_completed < m_times && m_target)
            m_inner.action->startWithTarget(m_target);
        else
            m_innerRunning = false;
    }
    if (m_innerRunning && round > 0)
        m_inner.update((time - m_completed * round) / round);
}

void Repeat::stop() {
    if (m_innerRunning)
        m_inner.action->stop();
    m_innerRunning = false;
    CompositeAction::stop();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = m_inner.action->clone();
    return copy ? create(copy, m_times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = m_inner.action->reverse();
    return reversed ? create(reversed, m_times) : nullptr;
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAction<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!engineAssert(action != nullptr, "a repeat needs an action"))
        return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// Steps the inner action and, once it is done, restarts it with the overshoot. A 2 s round that
// has reached 2.3 s begins again 0.3 s in, so the loop does not lose time at each turn.
void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!m_inner->isDone() || !m_target)
        return;
    const double round = m_inner->getDuration();
    // Read before the inner action is stopped and restarted, while it still holds the finished
    // round's time.
    double over = m_inner->getElapsed() - round;
    m_inner->stop();
    if (!m_target)
        return;
    m_inner->startWithTarget(m_target);
    // The time past the end opens the next round in this same step (a round of
    // 0 s runs once per step, never more).
    if (round > 0) {
        over = std::max(0.0, over);
        // After a very long step only the remainder is played: 4.5 s over a 2 s round leaves 0.5
        // s, and the two whole rounds between are skipped.
        if (over >= round)
            over = std::fmod(over, round);
        m_inner->step(static_cast<float>(over));
    }
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

// --- Speed ---

Speed* Speed::create(ActionInterval* action, float speed) {
    return createAction<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
    if (!engineAssert(action != nullptr, "a speed needs an action"))
        return false;
    m_inner = action;
    m_speed = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// At speed 2, a step of 0.1 s moves the inner action on by 0.2 s, so it ends in half the time; at
// speed 0 it gets no time and stands still.
void Speed::step(float dt) {
    m_inner->step(dt * m_speed);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

bool Speed::isDone() const {
    return m_inner->isDone();
}

Speed* Speed::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy, m_speed) : nullptr;
}

// Reverses the inner action only; the speed factor carries over unchanged.
Speed* Speed::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed, m_speed) : nullptr;
}

} // namespace engine
