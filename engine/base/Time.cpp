/*
 * Asks the installed source for the time when there is one, and otherwise reads the system clock
 * to the microsecond.
 */
#include "engine/base/Time.h"

#include <sys/time.h>

namespace engine {

namespace {
TimeSource& source() {
    static TimeSource s;
    return s;
}
} // namespace

TimeOfDay timeOfDay() {
    if (source())
        return source()();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

void setTimeSource(TimeSource s) {
    source() = std::move(s);
}

} // namespace engine
