/*
 * Makes the short-lived records of map events and runs the countdown of a buff. Each create goes
 * through createRecord, and the records that hold a list make it in init and give it up in the
 * destructor, so a list that cannot be made fails the whole creation. Control returns to a record
 * later only for buffs: settime registers updatetime with the director's scheduler, and updatetime
 * or the destructor takes it off again.
 */
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/map/DropData.h"
#include "data/map/NetBuffData.h"
#include "data/map/NetMonsterData.h"
#include "data/map/NetPathStructure.h"
#include "data/map/NetTalkData.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

NetMonsterData* NetMonsterData::create() {
    return createRecord<NetMonsterData>();
}

NetMonsterData::~NetMonsterData() {
    releaseHeld(m_arrValues);
}

bool NetMonsterData::init() {
    return createHeld(m_arrValues);
}

NetPathStructure* NetPathStructure::create() {
    return createRecord<NetPathStructure>();
}

NetPathStructure* NetPathStructure::create(int32_t id, const engine::Point& start,
                                           const std::vector<uint8_t>& steps) {
    NetPathStructure* path = create();
    if (!path)
        return nullptr;
    path->m_nID = id;
    path->m_posStart = start;
    // The array holds Ref objects, so each byte is wrapped in an Integer. The list is already
    // there, because create returned a path only after init had made it.
    for (uint8_t step : steps)
        path->m_arrSteps->addObject(engine::Integer::create(step));
    return path;
}

NetPathStructure::~NetPathStructure() {
    releaseHeld(m_arrSteps);
}

bool NetPathStructure::init() {
    return createHeld(m_arrSteps);
}

NetBuffData* NetBuffData::create() {
    return createRecord<NetBuffData>();
}

NetBuffData::~NetBuffData() {
    scheduler()->unscheduleSelector(engine::scheduleSelector(&NetBuffData::updatetime), this);
}

bool NetBuffData::init() {
    return true;
}

void NetBuffData::settime(int seconds) {
    m_nRemainTime = seconds;
    scheduler()->scheduleSelector(engine::scheduleSelector(&NetBuffData::updatetime), this, 1.0f, false);
}

void NetBuffData::updatetime(float elapsed) {
    // The cast drops the fraction, so a call with 1.02 takes off 1. After settime(3), three such
    // calls give 2, 1 and 0, and the third one ends the countdown.
    m_nRemainTime -= static_cast<int>(elapsed);
    if (m_nRemainTime <= 0) {
        m_nRemainTime = 0;
        scheduler()->unscheduleSelector(engine::scheduleSelector(&NetBuffData::updatetime), this);
    }
}

NetTalkData* NetTalkData::create() {
    return createRecord<NetTalkData>();
}

bool NetTalkData::init() {
    return true;
}

DropData* DropData::create() {
    return createRecord<DropData>();
}

bool DropData::init() {
    return true;
}
