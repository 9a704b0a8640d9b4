/*
 * Measures frame steps on the steady clock, keeping the last reading, which restart() makes it
 * ignore.
 */
#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace engine {

float RealClock::nextDelta() {
    auto now = std::chrono::steady_clock::now();
    float dt = 0;
    if (m_hasLast)
        dt = std::max(0.0f, std::chrono::duration<float>(now - m_last).count());
    m_last = now;
    m_hasLast = true;
    return dt;
}

} // namespace engine
