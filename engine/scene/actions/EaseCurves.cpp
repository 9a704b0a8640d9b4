/*
 * Turns linear progress into eased progress. easeValue returns 0 and 1 untouched and sends other
 * values to curveValue, which picks a formula by curve. The back and bounce curves get one
 * direction by flipping the other.
 */
#include "engine/scene/actions/EaseCurves.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = defaultEaseParameter(EaseCurve::ElasticIn);

// Four parabolas joined end to end. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75; the later ones are shifted to start and end at 1 too: at t = 1 the last gives 0.015625 +
// 0.984375 = 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Negative until t = s / (s + 1), about 0.63 for s = 1.70158, which is the pull back at the start;
// at t = 1 it gives (s + 1) - s = 1.
float backIn(float t, float s) {
    return t * t * ((s + 1) * t - s);
}

// 2^(10 (t - 1)) times a sine of the period, for t in (0, 1).
float elasticIn(float t, float period) {
    // A quarter-period shift puts the sine at -1 for an incoming t of 1, so the negated product
    // ends on 1.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float curveValue(EaseCurve curve, float t, float p) {
    switch (curve) {
    case EaseCurve::SineIn:
        return 1 - std::cos(t * kPi / 2);
    case EaseCurve::SineOut:
        return std::sin(t * kPi / 2);
    case EaseCurve::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1);
    case EaseCurve::RateIn:
        return std::pow(t, p);
    case EaseCurve::RateOut:
        // Undoes RateIn for the same p: with p = 2, 0.5 becomes 0.25 there and 0.25 becomes 0.5
        // here.
        return std::pow(t, 1 / p);
    case EaseCurve::RateInOut:
        t *= 2;
        if (t < 1)
            return 0.5f * std::pow(t, p);
        return 1 - 0.5f * std::pow(2 - t, p);
    case EaseCurve::ExponentialIn:
        // At t = 0 this would give 2^-10, about 0.001, so the start depends on the pinning in
        // easeValue.
        return std::pow(2.0f, 10 * (t - 1));
    case EaseCurve::ExponentialOut:
        return 1 - std::pow(2.0f, -10 * t);
    case EaseCurve::ExponentialInOut:
        t *= 2;
        if (t < 1)
            return 0.5f * std::pow(2.0f, 10 * (t - 1));
        return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case EaseCurve::BackIn:
        return backIn(t, kBackOvershoot);
    case EaseCurve::BackOut:
        return 1 - backIn(1 - t, kBackOvershoot);
    case EaseCurve::BackInOut:
        t *= 2;
        if (t < 1)
            return backIn(t, kBackInOutOvershoot) / 2;
        return 1 - backIn(2 - t, kBackInOutOvershoot) / 2;
    case EaseCurve::ElasticIn:
        return elasticIn(t, p > 0 ? p : kElasticPeriod);
    case EaseCurve::ElasticOut:
        return elasticOut(t, p > 0 ? p : kElasticPeriod);
    case EaseCurve::ElasticInOut:
        // A period of 0 (layout files may hold one) would divide by zero; the
        // in-out form then takes a longer period, as it is two halves.
        if (p <= 0)
            p = kElasticPeriod * 1.5f;
        t *= 2;
        if (t < 1)
            return elasticIn(t, p) / 2;
        return 0.5f + elasticOut(t - 1, p) / 2;
    case EaseCurve::BounceIn:
        return 1 - bounceOut(1 - t);
    case EaseCurve::BounceOut:
        return bounceOut(t);
    case EaseCurve::BounceInOut:
        if (t < 0.5f)
            return (1 - bounceOut(1 - 2 * t)) / 2;
        return bounceOut(2 * t - 1) / 2 + 0.5f;
    }
    // Reached only by a value outside the enumerators; progress then stays linear.
    return t;
}

} // namespace

float easeValue(EaseCurve curve, float t, float parameter) {
    // The ends are pinned: several curves only come near them in float arithmetic.
    if (t == 0.0f || t == 1.0f)
        return t;
    return curveValue(curve, t, parameter);
}

} // namespace engine
