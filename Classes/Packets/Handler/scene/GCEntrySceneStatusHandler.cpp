#include "Packets/Handler/scene/GCEntrySceneStatusHandler.h"

#include "Packets/scene/GCEntrySceneStatus.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"

namespace Packets {

// For now only a refusal is handled: its reason reaches the log as the
// argument of a fixed line. The entry road (the loading scene) comes with
// the loading scene.
int GCEntrySceneStatusHandler::ExecuteHandler(GCEntrySceneStatus* packet) {
    try {
        if (packet->m_nStatus == 0)
            engine::log("Replace scene FailMsg : %s", packet->m_strReason.c_str());
    } catch (...) {
        MyAssert(GCEntrySceneStatus::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
