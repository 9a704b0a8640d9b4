#pragma once
// Time gathered from frame steps. A step arrives as a float, already rounded
// (1/60 s a hair over, 1/50 s a hair under), so a sum meant to make a whole
// number of seconds lands just beside it, on either side depending on the
// steps and on the build's floating-point code. Timers that add frame steps
// sum them in double and compare and cut through these, which forgive that
// rounding: n steps of 1/n s make one second in every build.
#include <algorithm>
#include <cmath>

namespace frametime {

// Far above what the steps' rounding adds up to (a float's step is within
// 6e-8 of its value), and never more than a millisecond, far below a frame.
inline double tolerance(double seconds) {
    return std::min(1e-6 * (1 + std::fabs(seconds)), 1e-3);
}

// Whether the gathered time has reached the limit.
inline bool reached(double gathered, double limit) {
    return gathered >= limit - tolerance(limit);
}

// Whether the gathered time has gone past the limit: steps that only make
// the limit itself do not.
inline bool passed(double gathered, double limit) {
    return gathered > limit + tolerance(limit);
}

// The whole seconds of a gathered time (or of a time left), counted as its
// steps meant them: 2.9999999 s counts 3.
inline long long wholeSeconds(double seconds) {
    return static_cast<long long>(std::floor(seconds + tolerance(seconds)));
}

} // namespace frametime
