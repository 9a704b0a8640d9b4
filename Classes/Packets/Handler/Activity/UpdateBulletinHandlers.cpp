/*
 * Raises one callback event for each of the two bulletin messages and stores nothing; the list
 * goes out as a pointer to the whole packet, the receipt as a plain number.
 */
#include "Packets/Handler/Activity/UpdateBulletinHandlers.h"

#include "Packets/Activity/UpdateBulletinMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"

namespace Packets {

namespace {
constexpr int kBulletin = 457;
constexpr int kReceived = 458;
} // namespace

int GCUpdateBulletinListHandler::ExecuteHandler(GCUpdateBulletinList* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.pParam[0] = packet;
        Events::EventInterface::ExecuteCallbackEvent(kBulletin, &param);
    });
}

int GCUpdateBulletinReciveHandler::ExecuteHandler(GCUpdateBulletinRecive* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // The result goes on unjudged, zero or not, so telling success from failure is up to the
        // listeners.
        param.nParam1[0] = packet->m_nResult;
        Events::EventInterface::ExecuteCallbackEvent(kReceived, &param);
    });
}

} // namespace Packets
