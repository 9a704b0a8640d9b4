#pragma once
// Actions that move a node along a path: move, jump and bezier, each as a
// relative ("by") and an absolute ("to") form.
//
// All of them are stackable: each step first adds the target's own
// displacement since the previous step (moves by other actions or by code), so
// several moves on one node add up and a node moved meanwhile is carried along.
// The "to" forms compute their path from where the target is at start.
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// The shared stacking; subclasses give the path.
class PositionAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where the path puts the target at progress t when nothing else moves it.
    virtual Point positionAt(float t) const = 0;

    Point m_startPosition;    // the target's position at start
    Point m_previousPosition; // where the last step put it
    Point m_carried;          // displacement by others since start
};

class MoveBy : public PositionAction {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool init(float duration, const Point& delta);

    const Point& getDelta() const { return m_delta; }
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Point positionAt(float t) const override;

    Point m_delta;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override; // none: asserts and gives null

protected:
    Point positionAt(float t) const override;

    Point m_endPosition;
};

// Hops of a height along a straight line; `jumps` hops in the duration.
class JumpBy : public PositionAction {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);
    bool init(float duration, const Point& delta, float height, unsigned int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Point positionAt(float t) const override;

    Point m_delta;
    float m_height = 0;
    unsigned int m_jumps = 0;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned int jumps);
    bool init(float duration, const Point& position, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override; // none: asserts and gives null

protected:
    Point positionAt(float t) const override;

    Point m_endPosition;
};

// A cubic bezier curve: from the start through two control points to the end.
struct BezierConfig {
    Point endPosition;
    Point controlPoint_1;
    Point controlPoint_2;
};

// The curve's points are offsets from the target's position at start.
// Subclasses may rewrite m_config in their own start (after this class's).
class BezierBy : public PositionAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    const BezierConfig& getConfig() const { return m_config; }
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    Point positionAt(float t) const override;

    BezierConfig m_config;
};

// The curve's points are absolute; made relative at start.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override; // none: asserts and gives null

protected:
    Point positionAt(float t) const override;

    BezierConfig m_toConfig;
};

} // namespace engine
