/*
 * Moves the target opposite to the followed node so that the node sits at the window's centre.
 * Each step works the position out afresh, whatever the elapsed time, and clampAxis limits x and y
 * separately when a boundary was given.
 */
#include "engine/scene/actions/FollowAction.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

Follow* Follow::create(Node* followed, const Rect& boundary) {
    return createAction<Follow>(followed, boundary);
}

bool Follow::init(Node* followed, const Rect& boundary) {
    if (!engineAssert(followed != nullptr, "a follow needs a node to follow"))
        return false;
    m_followed = followed;
    m_boundary = boundary;
    // One positive side is enough to turn on clamping for both axes.
    m_bounded = boundary.size.width > 0 || boundary.size.height > 0;
    return true;
}

float Follow::clampAxis(float centred, float windowSide, float boundaryStart, float boundarySide) {
    // The target at `lowest` shows the boundary's far edge at the window's
    // far edge; at `highest` the near edge at the near edge.
    const float lowest = windowSide - (boundaryStart + boundarySide);
    const float highest = -boundaryStart;
    // The boundary is smaller than the window, so no position can fill the window with it. A 480
    // window and a boundary from 0 to 400 give lowest 80 and highest 0, hence 40: an equal margin
    // on both sides.
    if (lowest > highest)
        return (lowest + highest) / 2;
    return std::min(std::max(centred, lowest), highest);
}

void Follow::step(float dt) {
    (void)dt;
    if (!m_target)
        return;
    const Size window = Director::getInstance()->getWinSize();
    const Point followed = m_followed->getPosition();
    float x = window.width / 2 - followed.x;
    float y = window.height / 2 - followed.y;
    if (m_bounded) {
        x = clampAxis(x, window.width, m_boundary.origin.x, m_boundary.size.width);
        y = clampAxis(y, window.height, m_boundary.origin.y, m_boundary.size.height);
    }
    m_target->setPosition(x, y);
}

bool Follow::isDone() const {
    return !m_followed->isRunning();
}

Follow* Follow::clone() const {
    return create(m_followed.get(), m_boundary);
}

} // namespace engine
