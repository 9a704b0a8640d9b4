#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/utils/Utils.h"

namespace {

constexpr double kPi = 3.141592653589793;

double degrees(double radians) {
    return radians * 180.0 / kPi;
}

} // namespace

float Utils::getRandom_0_1() {
    // lrand48 gives 31 bits; a float cannot hold them all, and rounding them
    // would reach 1.0 at the top. The upper 24 bits scale exactly into [0, 1).
    const long value = lrand48() >> 7;
    return static_cast<float>(std::ldexp(static_cast<double>(value), -24));
}

int Utils::getRandDir() {
    return 2.0f * getRandom_0_1() - 1.0f > 0.0f ? -1 : 1;
}

int Utils::getRand(int a, int b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    // In double the product stays below the span, so a lo of 0 or more never
    // gives hi; truncation is toward zero, as for the negative ranges.
    const double value = static_cast<double>(getRandom_0_1()) * (static_cast<double>(hi) - lo) + lo;
    return static_cast<int>(value);
}

double Utils::getPointForDegree(const engine::Point& vector) {
    const double x = vector.x;
    const double y = vector.y;
    if (x == 0.0) {
        if (y < 0.0)
            return 90.0;
        if (y > 0.0)
            return 270.0;
        return 0.0;
    }
    const double a = degrees(std::atan(std::fabs(y / x)));
    if (x > 0.0)
        return y > 0.0 ? 360.0 - a : a;
    return y < 0.0 ? 180.0 - a : 180.0 + a;
}

float Utils::getTwoPointDistance(const engine::Point& p, const engine::Point& q) {
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

engine::Point Utils::getLinePoint(const engine::Point& start, const engine::Point& target, float distance,
                                  bool snap) {
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    engine::Point result;
    if (dx == 0.0f && dy == 0.0f)
        return start;
    if (dx == 0.0f) {
        result = engine::Point(start.x, dy > 0.0f ? start.y + distance : start.y - distance);
    } else if (dy == 0.0f) {
        result = engine::Point(dx > 0.0f ? start.x + distance : start.x - distance, start.y);
    } else {
        const double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        const double a = std::asin(dy / len);
        double theta = a;
        if (dx < 0.0f)
            theta = dy > 0.0f ? kPi - a : -kPi - a;
        result = engine::Point(static_cast<float>(start.x + distance * std::cos(theta)),
                               static_cast<float>(start.y + distance * std::sin(theta)));
    }
    if (snap && getTwoPointDistance(target, result) <= distance / 2.0f)
        return target;
    return result;
}

int Utils::ABS(int value) {
    // The most negative int has no positive counterpart; it is returned as it is.
    if (value == INT_MIN)
        return value;
    return value < 0 ? -value : value;
}

float Utils::ABS(float value) {
    return std::fabs(value);
}

float Utils::getABS(float value) {
    return std::fabs(value);
}

float Utils::getJumpSpeed(float x) {
    return (450.0f - 41142.855f / (x + 91.43f)) * 0.8f;
}
