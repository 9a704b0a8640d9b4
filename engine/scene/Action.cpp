/*
 * Supplies the default behaviour of actions and the timing of those with a duration. The manager
 * calls startWithTarget() once, then step() each tick; step() turns elapsed time into a progress
 * value and hands it to update(), where subclasses do their work.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Action::Action() = default;
Action::~Action() = default;

Action* Action::clone() const {
    engineAssert(false, "this action cannot be copied");
    return nullptr;
}

Action* Action::reverse() const {
    engineAssert(false, "this action cannot be reversed");
    return nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    // stop() clears only this one; m_originalTarget stays, and the manager uses it to find the
    // action's entry.
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(float dt) {
    (void)dt;
}

void Action::update(float t) {
    (void)t;
}

// The base call returns null, and the downcast keeps it null.
FiniteTimeAction* FiniteTimeAction::clone() const {
    return static_cast<FiniteTimeAction*>(Action::clone());
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    return static_cast<FiniteTimeAction*>(Action::reverse());
}

bool ActionInterval::initWithDuration(float duration) {
    m_duration = std::max(0.0f, duration);
    m_elapsed = 0;
    m_stepped = false;
    return true;
}

bool ActionInterval::isDone() const {
    // Without m_stepped a duration of 0 would count as done before its only update(1).
    return m_stepped && m_elapsed >= m_duration - kTimeTolerance;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_stepped = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    m_stepped = true;
    float t = 1.0f;
    // Uses the same limit as isDone(), so the step that ends the action also sends exactly 1. With
    // duration 1 and steps of 0.25, t is 0.25, 0.5, 0.75, 1. A duration of 0 fails this test,
    // which also avoids dividing by zero.
    if (m_elapsed < m_duration - kTimeTolerance)
        t = static_cast<float>(std::min(1.0, std::max(0.0, m_elapsed / m_duration)));
    update(t);
}

ActionInterval* ActionInterval::clone() const {
    return static_cast<ActionInterval*>(Action::clone());
}

ActionInterval* ActionInterval::reverse() const {
    return static_cast<ActionInterval*>(Action::reverse());
}

bool ActionInstant::isDone() const {
    return true;
}

void ActionInstant::step(float dt) {
    (void)dt;
    update(1.0f);
}

void ActionInstant::update(float t) {
    (void)t;
}

ActionInstant* ActionInstant::clone() const {
    return static_cast<ActionInstant*>(Action::clone());
}

ActionInstant* ActionInstant::reverse() const {
    return static_cast<ActionInstant*>(Action::reverse());
}

} // namespace engine
