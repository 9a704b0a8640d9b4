/*
 * Passes the text of an information message on as a callback event, and turns an exception on the
 * way into an assert report and an answer of 1.
 */
#include "Packets/Handler/Information/GCInformationChangeHandler.h"

#include "Packets/Information/GCInformationChange.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {
// Nothing in the client listens for it.
constexpr int kInformationTextEvent = 231;
} // namespace

int GCInformationChangeHandler::ExecuteHandler(GCInformationChange* packet) {
    try {
        Events::EVENTPARAM param;
        // Only index 1 is filled here, so a listener must read the text from there and not from
        // index 0.
        param.pParam[1] = engine::String::create(packet->m_strText);
        Events::EventInterface::ExecuteCallbackEvent(kInformationTextEvent, &param);
    } catch (...) {
        MyAssert(GCInformationChange::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
