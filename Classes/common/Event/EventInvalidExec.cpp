#include "common/Event/EventInvalidExec.h"

namespace Events {

EventInvalidExec* EventInvalidExec::GetMe() {
    // Never destroyed: records may still name it while statics are torn down.
    static EventInvalidExec* const s_pInstance = new EventInvalidExec;
    return s_pInstance;
}

EVENT_EXE EventInvalidExec::GetExecFunc() {
    return static_cast<EVENT_EXE>(&EventInvalidExec::onEvent);
}

int EventInvalidExec::onEvent(EventInfo&) {
    return 2;
}

} // namespace Events
