#pragma once
// Steps whole director frames with exact time steps.
#include <memory>

#include "support/ManualClock.h"

namespace testsupport {

class FrameStepper {
public:
    // Installs a manual clock on the director; the destructor puts the real one back.
    // Every step installs it again, so an engine reset in between does not matter.
    FrameStepper();
    ~FrameStepper();
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    // One whole frame (posted functions, tick, scene change, visit, pool) of dt seconds.
    void step(float dt);
    void steps(int count, float dt);
    // Frames of dt until `seconds` have passed; returns how many ran.
    int advance(double seconds, float dt);

    // What the frame does at its start and end, on demand.
    static void drainPosted();
    static void drainPool();

    // As the host does when its activity pauses and resumes.
    static void stopAnimation();
    static void startAnimation();

    ManualClock& clock() { return *m_clock; }
    void install();

private:
    std::shared_ptr<ManualClock> m_clock;
};

} // namespace testsupport
