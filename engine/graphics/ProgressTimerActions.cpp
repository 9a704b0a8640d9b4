#include "engine/graphics/ProgressTimerActions.h"

#include "engine/graphics/ProgressTimer.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

bool ProgressProperty::get(const Node* node, TweenValue<1>* out) {
    auto* timer = dynamic_cast<const ProgressTimer*>(node);
    if (!timer)
        return false;
    out->v[0] = timer->getPercentage();
    return true;
}

void ProgressProperty::set(Node* node, const TweenValue<1>& value) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(node))
        timer->setPercentage(value.v[0]);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAction<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    initWithDuration(duration);
    m_toPercent = percent;
    return true;
}

ProgressTo* ProgressTo::clone() const {
    return create(m_duration, m_toPercent);
}

void ProgressTo::begin(const Value& current) {
    m_from = current;
    m_to.v[0] = m_toPercent;
    m_end = m_to;
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createAction<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    initWithDuration(duration);
    m_fromPercent = fromPercent;
    m_toPercent = toPercent;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(m_duration, m_fromPercent, m_toPercent);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(m_duration, m_toPercent, m_fromPercent);
}

void ProgressFromTo::begin(const Value&) {
    m_from.v[0] = m_fromPercent;
    m_to.v[0] = m_toPercent;
    m_end = m_to;
}

} // namespace engine
