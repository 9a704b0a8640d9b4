/*
 * Moves the four corners of a DistortNode over time, by given offsets or to given ends, while
 * keeping changes made to them from elsewhere. startWithTarget records the corners; each update
 * adds what moved them since its last write to the path from cornerAt. DistortMoveTo reuses this
 * and works out its offsets at the start. Corner arrays run tl, bl, tr, br throughout.
 */
#include "common/custom/ui/DistortMoveBy.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ui/DistortNode.h"

DistortMoveBy* DistortMoveBy::create(float duration, const engine::Point& tl, const engine::Point& bl,
                                     const engine::Point& tr, const engine::Point& br) {
    const Corners deltas = {tl, bl, tr, br};
    return createWith<DistortMoveBy>([&](DistortMoveBy* action) { return action->init(duration, deltas); });
}

bool DistortMoveBy::init(float duration, const Corners& deltas) {
    if (!initWithDuration(duration))
        return false;
    m_delta = deltas;
    return true;
}

DistortMoveBy::~DistortMoveBy() = default;

DistortMoveBy* DistortMoveBy::clone() const {
    return create(m_duration, m_delta[0], m_delta[1], m_delta[2], m_delta[3]);
}

DistortMoveBy* DistortMoveBy::reverse() const {
    return create(m_duration, -m_delta[0], -m_delta[1], -m_delta[2], -m_delta[3]);
}

DistortMoveBy::Corners DistortMoveBy::cornersOf(const DistortNode* node) {
    return {node->getCurrent_tl(), node->getCurrent_bl(), node->getCurrent_tr(), node->getCurrent_br()};
}

void DistortMoveBy::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Any other kind of node gives null, and the updates then do nothing.
    m_pNode = dynamic_cast<DistortNode*>(target);
    if (!m_pNode)
        return;
    m_start = cornersOf(m_pNode);
    m_previous = m_start;
    // Cleared so that a second run carries nothing over from the first.
    m_carried = Corners();
}

engine::Point DistortMoveBy::cornerAt(std::size_t i, float t) const {
    return m_start[i] + m_delta[i] * t;
}

void DistortMoveBy::update(float t) {
    if (!m_pNode)
        return;
    const Corners current = cornersOf(m_pNode);
    Corners next;
    for (std::size_t i = 0; i < next.size(); ++i) {
        // From 0 with a delta of 10, t = 0.5 writes 5; if something else moves the corner to 8, 3
        // is carried and the end is 13.
        m_carried[i] += current[i] - m_previous[i];
        next[i] = m_carried[i] + cornerAt(i, t);
    }
    m_previous = next;
    m_pNode->distort(next[0], next[1], next[2], next[3]);
}

DistortMoveTo* DistortMoveTo::create(float duration, const engine::Point& tl, const engine::Point& bl,
                                     const engine::Point& tr, const engine::Point& br) {
    const Corners ends = {tl, bl, tr, br};
    return createWith<DistortMoveTo>([&](DistortMoveTo* action) { return action->initTo(duration, ends); });
}

bool DistortMoveTo::initTo(float duration, const Corners& ends) {
    // Zero offsets for now; the real ones need the start corners.
    if (!DistortMoveBy::init(duration, Corners()))
        return false;
    m_end = ends;
    return true;
}

DistortMoveTo::~DistortMoveTo() = default;

DistortMoveTo* DistortMoveTo::clone() const {
    return create(m_duration, m_end[0], m_end[1], m_end[2], m_end[3]);
}

void DistortMoveTo::startWithTarget(engine::Node* target) {
    // Must come first, as it fills m_pNode and m_start.
    DistortMoveBy::startWithTarget(target);
    if (!m_pNode)
        return;
    for (std::size_t i = 0; i < m_end.size(); ++i)
        m_delta[i] = m_end[i] - m_start[i];
}

engine::Point DistortMoveTo::cornerAt(std::size_t i, float t) const {
    // Returns the exact end, which start plus difference could miss by rounding.
    return t == 1.0f ? m_end[i] : DistortMoveBy::cornerAt(i, t);
}
