#pragma once
// Actions that move a progress timer's percentage over their duration; on
// other nodes they do nothing. The last step sets the end percentage exactly.
#include "engine/scene/actions/PropertyActions.h"

namespace engine {

struct ProgressProperty {
    static constexpr int kCount = 1;
    static bool get(const Node* node, TweenValue<1>* out);
    static void set(Node* node, const TweenValue<1>& value);
};

// From the timer's percentage at start to the one given.
class ProgressTo : public TweenAction<ProgressProperty> {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);
    ProgressTo* clone() const override;

protected:
    void begin(const Value& current) override;
    float m_toPercent = 0;
};

class ProgressFromTo : public TweenAction<ProgressProperty> {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    // From the end back to the start.
    ProgressFromTo* reverse() const override;

protected:
    void begin(const Value& current) override;
    float m_fromPercent = 0;
    float m_toPercent = 0;
};

} // namespace engine
