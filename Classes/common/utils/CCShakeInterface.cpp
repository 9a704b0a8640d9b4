#include "common/utils/CCShakeInterface.h"

#include "common/Event/EventInterface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {
CCShakeInterface* s_pShakeInterface = nullptr;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}
} // namespace

CCShakeInterface* CCShakeInterface::shareInstance() {
    if (!s_pShakeInterface)
        s_pShakeInterface = new CCShakeInterface();
    return s_pShakeInterface;
}

void CCShakeInterface::release() {
    CCShakeInterface* shake = s_pShakeInterface;
    s_pShakeInterface = nullptr;
    if (shake)
        shake->engine::Ref::release();
}

CCShakeInterface::~CCShakeInterface() {
    scheduler()->unscheduleAllForTarget(this);
    Events::EventInterface::DelCallbackEventByObject(this);
}

void CCShakeInterface::start() {
    const auto selector = engine::scheduleSelector(&CCShakeInterface::check);
    if (scheduler()->isScheduled(selector, this))
        return;
    scheduler()->scheduleSelector(selector, this, 1.0f / 60.0f, false);
}

void CCShakeInterface::check(float /*elapsed*/) {
    Events::EventInterface::ExecuteCallbackEvent(kShakeEvent);
    scheduler()->unscheduleSelector(engine::scheduleSelector(&CCShakeInterface::check), this);
}
