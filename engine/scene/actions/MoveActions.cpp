/*
 * Moves a node by setting its position from a path function. A step goes through
 * PositionAction::update, which adds up what others did to the target since the last step and puts
 * that on top of positionAt, the subclass's pure function of progress. The relative forms take
 * their offsets as given. The absolute forms keep the given end apart and turn it into offsets in
 * startWithTarget, after the base has read the start position, so their paths are valid once
 * started. They also return the given end itself at t = 1.
 */
#include "engine/scene/actions/MoveActions.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

// --- PositionAction ---

void PositionAction::startWithTarget(Node* target) {
    // The base start runs first, then the three fields that update relies on are set afresh, so a
    // second run carries nothing over from the first.
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
    m_carried = Point();
}

void PositionAction::update(float t) {
    if (!m_target)
        return;
    // Example along x: start 0, delta 10, and the step at t = 0.5 put the target at 5. Something
    // else moves it to 8, so m_carried grows by 3 and the step at t = 0.6 gives 3 + 6 = 9.
    m_carried += m_target->getPosition() - m_previousPosition;
    // With nothing carried this is the path's own point, so an absolute end is met exactly.
    const Point position = m_carried + positionAt(t);
    m_target->setPosition(position);
    // Records what was set here, so the next step counts as carried just the movement that came
    // from elsewhere.
    m_previousPosition = position;
}

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return createAction<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta) {
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const {
    return create(m_duration, -m_delta);
}

Point MoveBy::positionAt(float t) const {
    return m_startPosition + m_delta * t;
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    return createAction<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
    // The delta stays zero until startWithTarget knows where the target is.
    MoveBy::init(duration, Point());
    m_endPosition = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs m_startPosition, which the base call above has just set.
    m_delta = m_endPosition - m_startPosition;
}

MoveTo* MoveTo::clone() const {
    // Copies the end as given, not m_delta, which depends on where this action was started.
    return create(m_duration, m_endPosition);
}

MoveTo* MoveTo::reverse() const {
    engineAssert(false, "a move to an absolute point has no reverse");
    return nullptr;
}

Point MoveTo::positionAt(float t) const {
    // Start plus difference can miss the end by a rounding error, hence the stored point at the
    // last step.
    return t == 1.0f ? m_endPosition : MoveBy::positionAt(t);
}

// --- JumpBy / JumpTo ---

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    return createAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, unsigned int jumps) {
    initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return true;
}

JumpBy* JumpBy::clone() const {
    return create(m_duration, m_delta, m_height, m_jumps);
}

JumpBy* JumpBy::reverse() const {
    return create(m_duration, -m_delta, m_height, m_jumps);
}

Point JumpBy::positionAt(float t) const {
    // Each hop is a parabola of the given height over its share of the duration.
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, t = 0.25
    // gives hop 0.5 and the full height, while t = 0.5 and t = 1 give hop 0, back on the straight
    // line.
    const float y = m_height * 4 * hop * (1 - hop) + m_delta.y * t;
    return m_startPosition + Point(m_delta.x * t, y);
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned int jumps) {
    return createAction<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Point& position, float height, unsigned int jumps) {
    JumpBy::init(duration, Point(), height, jumps);
    m_endPosition = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_endPosition - m_startPosition;
}

JumpTo* JumpTo::clone() const {
    return create(m_duration, m_endPosition, m_height, m_jumps);
}

JumpTo* JumpTo::reverse() const {
    engineAssert(false, "a jump to an absolute point has no reverse");
    return nullptr;
}

Point JumpTo::positionAt(float t) const {
    return t == 1.0f ? m_endPosition : JumpBy::positionAt(t);
}

// --- BezierBy / BezierTo ---

namespace {
float bezierAt(float a, float b, float c, float d, float t) {
    // Cubic Bernstein form for one coordinate: a at t = 0, d at t = 1, with b and c pulling the
    // curve between them.
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAction<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    initWithDuration(duration);
    m_config = config;
    return true;
}

BezierBy* BezierBy::clone() const {
    return create(m_duration, m_config);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: offsets from the end point, control points swapped.
    BezierConfig r;
    // Example in one coordinate: end 10 with control points 2 and 7 becomes end -10 with control
    // points -3 and -8.
    r.endPosition = -m_config.endPosition;
    r.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    r.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    return create(m_duration, r);
}

Point BezierBy::positionAt(float t) const {
    const BezierConfig& c = m_config;
    // The first value is 0 because the curve's points are offsets and the curve begins at the
    // start position itself.
    return m_startPosition + Point(bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                                   bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAction<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    BezierBy::init(duration, config);
    // The absolute points are kept here, as startWithTarget overwrites m_config. Start and clone
    // both read this copy, which lets one action run again from another place.
    m_toConfig = config;
    return true;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    m_config.endPosition = m_toConfig.endPosition - m_startPosition;
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - m_startPosition;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - m_startPosition;
}

BezierTo* BezierTo::clone() const {
    return create(m_duration, m_toConfig);
}

BezierTo* BezierTo::reverse() const {
    engineAssert(false, "a bezier to absolute points has no reverse");
    return nullptr;
}

Point BezierTo::positionAt(float t) const {
    return t == 1.0f ? m_toConfig.endPosition : BezierBy::positionAt(t);
}

} // namespace engine
