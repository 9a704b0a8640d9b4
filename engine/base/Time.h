#pragma once
// Time of day with a replaceable source, so tests can fix the clock.
#include <cstdint>
#include <functional>

namespace engine {

struct TimeOfDay {
    int64_t seconds = 0;      // since 1970
    int64_t microseconds = 0; // 0 .. 999999
    double asSeconds() const { return static_cast<double>(seconds) + microseconds / 1e6; }
    int64_t asMilliseconds() const { return seconds * 1000 + microseconds / 1000; }
};

TimeOfDay timeOfDay();
using TimeSource = std::function<TimeOfDay()>;
// Empty restores the system clock.
void setTimeSource(TimeSource source);

} // namespace engine
