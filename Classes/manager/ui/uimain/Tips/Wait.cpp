#include "manager/ui/uimain/Tips/Wait.h"

#include "engine/base/Create.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"

UI_LAYOUT_CREATE(Wait)

namespace {

// Turns its target by an angle over its duration, adding to whatever the
// rotation is at each step, so that two turns running at once add up (a
// second start makes the spinner turn twice as fast).
class TurnBy : public engine::ActionInterval {
public:
    static TurnBy* create(float duration, float degrees) {
        return engine::createRefWith<TurnBy>([&](TurnBy* turn) {
            turn->initWithDuration(duration);
            turn->m_degrees = degrees;
            return true;
        });
    }
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        m_turned = 0;
    }
    void update(float t) override {
        if (!m_target)
            return;
        const float turn = m_degrees * t - m_turned;
        m_target->setRotation(m_target->getRotation() + turn);
        m_turned += turn;
    }
    TurnBy* clone() const override { return create(m_duration, m_degrees); }

private:
    float m_degrees = 0;
    float m_turned = 0;
};

} // namespace

const UILayoutMembers<Wait>& Wait::layoutMembers() {
    static const UILayoutMembers<Wait> rows;
    return rows;
}

const UILayoutButtons<Wait>& Wait::layoutButtons() {
    static const UILayoutButtons<Wait> rows;
    return rows;
}

void Wait::startAction() {
    setIsClickAndVisible(true, true);
    runAction(engine::RepeatForever::create(TurnBy::create(kStepSeconds, kStepDegrees)));
    runAction(engine::Sequence::create(engine::DelayTime::create(kLongestWait),
                                       engine::CallFunc::create(this, &Wait::stopAction)));
}

void Wait::stopAction() {
    stopAllActions();
    setIsClickAndVisible(false, true);
}
