#pragma once
// Easing curves: maps of progress t in [0, 1] to eased progress. Every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1, so an eased action still
// ends on its exact end value; in between the back and elastic curves leave
// [0, 1] on purpose.
namespace engine {

enum class EaseCurve {
    SineIn,
    SineOut,
    SineInOut,
    // t to the power of a rate.
    RateIn,
    RateOut,
    RateInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    // Oscillates with a period (in units of t).
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The curve that plays this one backwards (in and out swap; in-out keeps itself).
constexpr EaseCurve reverseCurve(EaseCurve curve) {
    switch (curve) {
    case EaseCurve::SineIn:
        return EaseCurve::SineOut;
    case EaseCurve::SineOut:
        return EaseCurve::SineIn;
    case EaseCurve::RateIn:
        return EaseCurve::RateOut;
    case EaseCurve::RateOut:
        return EaseCurve::RateIn;
    case EaseCurve::ExponentialIn:
        return EaseCurve::ExponentialOut;
    case EaseCurve::ExponentialOut:
        return EaseCurve::ExponentialIn;
    case EaseCurve::BackIn:
        return EaseCurve::BackOut;
    case EaseCurve::BackOut:
        return EaseCurve::BackIn;
    case EaseCurve::ElasticIn:
        return EaseCurve::ElasticOut;
    case EaseCurve::ElasticOut:
        return EaseCurve::ElasticIn;
    case EaseCurve::BounceIn:
        return EaseCurve::BounceOut;
    case EaseCurve::BounceOut:
        return EaseCurve::BounceIn;
    default:
        return curve;
    }
}

// The rate or period a curve takes when none is given (ignored by curves without one).
constexpr float defaultEaseParameter(EaseCurve curve) {
    switch (curve) {
    case EaseCurve::RateIn:
    case EaseCurve::RateOut:
    case EaseCurve::RateInOut:
        return 2.0f;
    case EaseCurve::ElasticIn:
    case EaseCurve::ElasticOut:
    case EaseCurve::ElasticInOut:
        return 0.3f;
    default:
        return 0.0f;
    }
}

// The eased progress; `parameter` is the rate or the elastic period.
float easeValue(EaseCurve curve, float t, float parameter);

} // namespace engine
