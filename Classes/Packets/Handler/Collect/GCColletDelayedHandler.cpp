/*
 * Starts the effect layer's gathering strip for the seconds the server sent, which
 * GCColletResultHandler hides again; an exception is reported through MyAssert and answered with
 * 1.
 */
#include "Packets/Handler/Collect/GCColletDelayedHandler.h"

#include "Packets/Collect/GCColletDelayed.h"
#include "common/utils/MyAssert.h"
#include "manager/effect/EffectLayer.h"

namespace Packets {

namespace {
constexpr int kGatheringStrip = 2;
} // namespace

int GCColletDelayedHandler::ExecuteHandler(GCColletDelayed* packet) {
    try {
        EffectLayer::getInstance()->showUpHorse(kGatheringStrip, packet->m_nSeconds);
    } catch (...) {
        MyAssert(GCColletDelayed::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
