#include "Packets/Handler/SubLine/GCOutTownHandler.h"

#include "Packets/SubLine/GCOutTown.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {
// The HUD opens the leave-town line dialog with the payload's second integer.
constexpr Events::CallbackEventID kLeaveTownEvent = 467;
} // namespace

int GCOutTownHandler::ExecuteHandler(GCOutTown* packet) {
    try {
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nLine;
        Events::EventInterface::ExecuteCallbackEvent(kLeaveTownEvent, &param);
    } catch (...) {
        MyAssert(GCOutTown::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
