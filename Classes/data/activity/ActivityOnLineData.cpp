/*
 * Counts down the seconds of the online-time gift on the engine's scheduler. setTime stores the
 * seconds and registers updatetime, which takes one off per step until it finds 0, raises the end
 * flag and unregisters itself.
 */
#include "data/activity/ActivityOnLineData.h"

#include "data/RecordCreate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

engine::Scheduler* scheduler() {
    engine::Director* director = engine::Director::getInstance();
    return director ? director->getScheduler() : nullptr;
}

} // namespace

ActivityOnLineData* ActivityOnLineData::create() {
    return createRecord<ActivityOnLineData>();
}

bool ActivityOnLineData::init() {
    return true;
}

void ActivityOnLineData::setTime(int seconds) {
    if (seconds <= 0) {
        // A timer that is already running is not stopped here; its next step finds 0 and ends the
        // countdown.
        m_nTime = 0;
        return;
    }
    m_nTime = seconds;
    // A countdown already running keeps its one timer.
    if (engine::Scheduler* timers = scheduler())
        timers->scheduleSelector(engine::scheduleSelector(&ActivityOnLineData::updatetime), this, 1.0f,
                                 false);
}

void ActivityOnLineData::updatetime(float) {
    if (m_nTime > 0) {
        --m_nTime;
        return;
    }
    m_bIsActivityEnd = true;
    if (engine::Scheduler* timers = scheduler())
        timers->unscheduleSelector(engine::scheduleSelector(&ActivityOnLineData::updatetime), this);
}
