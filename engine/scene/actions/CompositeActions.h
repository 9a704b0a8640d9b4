#pragma once
// Actions that arrange other actions in time: delay, sequence, spawn, repeat,
// repeat forever and speed.
//
// A sequence, spawn or repeat places its children on a time line in seconds
// and drives each child with update(t) (children are started and stopped by
// their parent, never by the action manager). Children of duration 0 run when
// the time line reaches them; a step that crosses a boundary finishes one child
// and starts the next in the same step.
#include <cstddef>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// The base of the time-line actions: its own steps hand the children a
// progress in double precision, taken straight from the elapsed time.
class CompositeAction : public ActionInterval, public PreciseUpdate {
public:
    void step(float dt) override;
    void update(float t) override;

protected:
    bool m_inOwnStep = false;
};

class Sequence : public CompositeAction {
public:
    template <class... Actions> static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void updatePrecise(double t) override;
    void stop() override;
    Sequence* clone() const override;
    // The reversed children in reverse order.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return m_children.size(); }
    FiniteTimeAction* getActionAt(std::size_t index) const { return m_children[index].action.get(); }

protected:
    std::vector<ChildAction> m_children;
    std::vector<double> m_ends; // end time of each child, seconds from the start
    std::size_t m_current = 0;  // the child running now; the count once all are done
    bool m_currentStarted = false;
};

// Runs its children together; lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    template <class... Actions> static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void updatePrecise(double t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    std::vector<ChildAction> m_children;
    std::vector<bool> m_running; // started and not finished
};

// Runs its child `times` times in a row.
class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    bool init(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void updatePrecise(double t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.action.get(); }
    unsigned int getTimes() const { return m_times; }

protected:
    ChildAction m_inner;
    unsigned int m_times = 0;
    unsigned int m_completed = 0;
    bool m_innerRunning = false;
};

// Restarts its child each time it ends, never done; the time a step runs past
// the child's end counts toward the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    RefPtr<ActionInterval> m_inner;
};

// Runs its child faster (speed above 1) or slower; done when the child is.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    bool init(ActionInterval* action, float speed);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    RefPtr<ActionInterval> m_inner;
    float m_speed = 1;
};

} // namespace engine
