/*
 * Runs the director one whole frame at a time on a manual clock, so the test decides how much time
 * each frame sees. advance turns a duration into a frame count, and everything ends in step, which
 * needs the clock installed and its delta set before the main loop runs.
 */
#include "support/FrameStepper.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/PostQueue.h"
#include "engine/scene/Director.h"

namespace testsupport {

FrameStepper::FrameStepper() : m_clock(std::make_shared<ManualClock>()) {
    install();
}

void FrameStepper::install() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getFrameClock() != m_clock.get())
        director->setFrameClock(m_clock);
}

// Takes the clock off only while it is still this stepper's own, so one installed later by someone
// else stays.
FrameStepper::~FrameStepper() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getFrameClock() == m_clock.get())
        director->setFrameClock(nullptr);
}

void FrameStepper::step(float dt) {
    install();
    m_clock->setDelta(dt);
    engine::Director::getInstance()->mainLoop();
}

void FrameStepper::steps(int count, float dt) {
    for (int i = 0; i < count; ++i)
        step(dt);
}

// A part frame counts as a whole one: 0.25 s at 0.1 s gives 2.5, so 3 frames run.
int FrameStepper::advance(double seconds, float dt) {
    if (dt <= 0)
        return 0;
    // The same tolerance as the timers: n frames of 1/n s make one second.
    int count = static_cast<int>(std::ceil(seconds / dt - 1e-6));
    steps(count, dt);
    return count;
}

void FrameStepper::drainPosted() {
    engine::PostQueue::instance().drain();
}

void FrameStepper::drainPool() {
    engine::AutoreleasePool::instance().drain();
}

void FrameStepper::stopAnimation() {
    engine::Director::getInstance()->stopAnimation();
}

void FrameStepper::startAnimation() {
    engine::Director::getInstance()->startAnimation();
}

} // namespace testsupport
