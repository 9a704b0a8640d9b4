#pragma once
// A frame clock that answers the time step the test sets.
#include "engine/scene/FrameClock.h"

namespace testsupport {

class ManualClock : public engine::FrameClock {
public:
    void setDelta(float dt) { m_dt = dt; }
    float delta() const { return m_dt; }
    float nextDelta() override { return m_dt; }
    // A restart changes nothing here; it is counted so tests can see the director asked.
    void restart() override { ++m_restarts; }
    int restarts() const { return m_restarts; }

private:
    float m_dt = 0;
    int m_restarts = 0;
};

} // namespace testsupport
