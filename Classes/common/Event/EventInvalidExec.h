#pragma once
// A listener that makes an id count as listened to until the id is next
// raised: its handler answers 2, so the first raise drops it uncounted.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

namespace Events {

class EventInvalidExec : public engine::Ref {
public:
    static EventInvalidExec* GetMe();
    static EVENT_EXE GetExecFunc();

    virtual void OnReset() {}
    int onEvent(EventInfo& info);
};

} // namespace Events
