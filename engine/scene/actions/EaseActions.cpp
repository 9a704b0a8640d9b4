/*
 * Plays an inner interval action with bent progress: update passes t through the chosen curve
 * before the inner action sees it, while start and stop are forwarded.
 */
#include "engine/scene/actions/EaseActions.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::init(ActionInterval* action, EaseCurve curve, float parameter) {
    if (!engineAssert(action != nullptr, "an ease needs an action"))
        return false;
    // Takes the inner action's duration, so easing changes only the pacing.
    initWithDuration(action->getDuration());
    m_inner = ChildAction(action);
    m_curve = curve;
    m_parameter = parameter;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner.action->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner.action->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    m_inner.update(easeValue(m_curve, t, m_parameter));
}

} // namespace engine
