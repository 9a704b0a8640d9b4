#pragma once
// Eases: an interval action that runs another one along an easing curve.
//
// Each named ease (EaseSineIn, EaseIn with a rate, EaseElasticOut with a
// period, ...) is its own class, so run-time type tests can tell them apart;
// they share one implementation over the curve table of EaseCurves.h.
#include "engine/scene/Action.h"
#include "engine/scene/actions/ActionSupport.h"
#include "engine/scene/actions/EaseCurves.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return static_cast<ActionInterval*>(m_inner.action.get()); }
    EaseCurve getCurve() const { return m_curve; }
    // The rate or the elastic period; unused by the other curves.
    float getParameter() const { return m_parameter; }

    bool init(ActionInterval* action, EaseCurve curve, float parameter);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    ChildAction m_inner;
    EaseCurve m_curve = EaseCurve::SineIn;
    float m_parameter = 0;
};

template <EaseCurve C> class Ease : public ActionEase {
public:
    static Ease* create(ActionInterval* action) { return create(action, defaultEaseParameter(C)); }
    static Ease* create(ActionInterval* action, float parameter) {
        return createAction<Ease>(action, C, parameter);
    }

    Ease* clone() const override { return create(getInnerAction()->clone(), m_parameter); }
    // The reversed inner action along the mirrored curve.
    ActionInterval* reverse() const override {
        ActionInterval* inner = getInnerAction()->reverse();
        return inner ? Ease<reverseCurve(C)>::create(inner, m_parameter) : nullptr;
    }
};

using EaseSineIn = Ease<EaseCurve::SineIn>;
using EaseSineOut = Ease<EaseCurve::SineOut>;
using EaseSineInOut = Ease<EaseCurve::SineInOut>;
using EaseIn = Ease<EaseCurve::RateIn>;
using EaseOut = Ease<EaseCurve::RateOut>;
using EaseInOut = Ease<EaseCurve::RateInOut>;
using EaseExponentialIn = Ease<EaseCurve::ExponentialIn>;
using EaseExponentialOut = Ease<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseCurve::ExponentialInOut>;
using EaseBackIn = Ease<EaseCurve::BackIn>;
using EaseBackOut = Ease<EaseCurve::BackOut>;
using EaseBackInOut = Ease<EaseCurve::BackInOut>;
using EaseElasticIn = Ease<EaseCurve::ElasticIn>;
using EaseElasticOut = Ease<EaseCurve::ElasticOut>;
using EaseElasticInOut = Ease<EaseCurve::ElasticInOut>;
using EaseBounceIn = Ease<EaseCurve::BounceIn>;
using EaseBounceOut = Ease<EaseCurve::BounceOut>;
using EaseBounceInOut = Ease<EaseCurve::BounceInOut>;

} // namespace engine
