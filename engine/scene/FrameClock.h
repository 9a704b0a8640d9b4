#pragma once
// Where the director's frame takes its time step from.
#include <chrono>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous frame.
    virtual float nextDelta() = 0;
    // The animation (re)started: the next frame must not count the pause.
    virtual void restart() {}
};

// Steady time; 0 for the first frame after a restart, so a stay in the
// background is not one huge step.
class RealClock : public FrameClock {
public:
    float nextDelta() override;
    void restart() override { m_hasLast = false; }

private:
    std::chrono::steady_clock::time_point m_last;
    bool m_hasLast = false;
};

} // namespace engine
