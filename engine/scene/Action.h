#pragma once
// Actions: objects that change a node over time, stepped by the action manager.
//
// Subclasses of ActionInterval override startWithTarget, update(t), clone,
// reverse and stop; the manager calls step(dt) once per tick.
#include "engine/base/Ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    Action();
    ~Action() override;

    // A fresh action of the same kind and settings, not yet started (autoreleased).
    virtual Action* clone() const;
    // The action that undoes this one (autoreleased); null when there is none.
    virtual Action* reverse() const;

    virtual bool isDone() const;
    // Called once before the first step; an action runs on one target at a time.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; clears the target.
    virtual void stop();
    // One tick of dt seconds.
    virtual void step(float dt);
    // t is the progress in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setOriginalTarget(Node* target) { m_originalTarget = target; }

    // Tags are 32-bit patterns: constants above 2^31 are stored as their bit pattern.
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_originalTarget = nullptr;
    Node* m_target = nullptr;
    int m_tag = kActionTagInvalid;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    float m_duration = 0;
};

// Time shared by timers and actions: a step counts as the last one once the
// accumulated time reaches the duration less this much, so n steps of 1/n s make one second.
constexpr double kTimeTolerance = 1e-6;

// An action that runs over its duration. Each step adds dt to the elapsed time
// and calls update(elapsed / duration) clamped to [0, 1]; the step that reaches
// the duration calls update(1) and the action is done. A duration of 0
// completes in its first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    double getElapsed() const { return m_elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;

protected:
    double m_elapsed = 0;
    bool m_stepped = false; // done is decided only once a step has run
};

// An action that completes in the first step: update(1) once.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override;
    void step(float dt) override;
    void update(float t) override;
    ActionInstant* clone() const override;
    ActionInstant* reverse() const override;
};

} // namespace engine
