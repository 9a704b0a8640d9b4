/*
 * Passes the play time on to listeners as an event and stores it nowhere, so a window opened later
 * can't get it from here.
 */
#include "Packets/Handler/GCPreventLost_10074Handler.h"

#include "Packets/GCPreventLost_10074.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {
constexpr Events::CallbackEventID kPlayTime = 330;
}

int GCPreventLost_10074Handler::ExecuteHandler(GCPreventLost_10074* packet) {
    try {
        Events::EVENTPARAM param;
        // Listeners find the time in the first slot of the first parameter group.
        param.nParam1[0] = packet->m_nPlayTime;
        Events::EventInterface::ExecuteCallbackEvent(kPlayTime, &param);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/GCPreventLost_10074Handler", __LINE__, "ExecuteHandler", "FALSE",
                 "");
        return 1;
    }
    return 0;
}

} // namespace Packets
