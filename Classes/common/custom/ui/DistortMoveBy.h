#pragma once
// Timed moves of a distort node's four corners (tl, bl, tr, br): by deltas,
// or (DistortMoveTo) to end corners.
//
// Like the engine's own moves they stack: each step first takes in what
// others did to the corners since the previous step (another corner move, a
// direct distort), so that change is carried along. On any target other than
// a distort node they change nothing.
#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

class DistortNode;

class DistortMoveBy : public engine::ActionInterval {
public:
    using Corners = std::array<engine::Point, 4>; // tl, bl, tr, br

    static DistortMoveBy* create(float duration, const engine::Point& tl, const engine::Point& bl,
                                 const engine::Point& tr, const engine::Point& br);
    bool init(float duration, const Corners& deltas);

    DistortMoveBy* clone() const override;
    ~DistortMoveBy() override;
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;
    // The same duration with every delta negated.
    DistortMoveBy* reverse() const override;

    const Corners& getDeltas() const { return m_delta; }

protected:
    // Where the move puts corner i at progress t when nothing else moves it.
    virtual engine::Point cornerAt(std::size_t i, float t) const;

    static Corners cornersOf(const DistortNode* node);

    Corners m_delta;
    Corners m_start;                // the corners at start
    Corners m_previous;             // where the last step put them
    Corners m_carried;              // what others moved them by since start
    DistortNode* m_pNode = nullptr; // the action's target, as a distort node
};

class DistortMoveTo : public DistortMoveBy {
public:
    static DistortMoveTo* create(float duration, const engine::Point& tl, const engine::Point& bl,
                                 const engine::Point& tr, const engine::Point& br);
    bool initTo(float duration, const Corners& ends);

    DistortMoveTo* clone() const override;
    ~DistortMoveTo() override;
    void startWithTarget(engine::Node* target) override;

protected:
    // The end corners exactly at t = 1, free of rounding.
    engine::Point cornerAt(std::size_t i, float t) const override;

    Corners m_end;
};
