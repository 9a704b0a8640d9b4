/*
 * Turns the wheel's two messages into callback events and stores nothing, so a listener that needs
 * the prize list later has to copy it during the event.
 */
#include "Packets/Handler/Activity/LuckWheelHandlers.h"

#include "Packets/Activity/LuckWheelMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"

namespace Packets {

namespace {
constexpr int kWheelOpened = 460;
constexpr int kPrizeDrawn = 462;
} // namespace

int GCActivityLuckWheelInfoHandler::ExecuteHandler(GCActivityLuckWheelInfo* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // Both wheel events carry their index in number slot 1: here the pending one, in the other
        // event the one just drawn. The list sits apart in pointer slot 7, and the draw event
        // sends no list.
        param.nParam1[1] = packet->m_nPendingIndex;
        // Valid during the dispatch only.
        param.pParam[7] = &packet->m_list;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kWheelOpened),
                                                     &param);
    });
}

int GCActivityLuckWheelInfoLotteryHandler::ExecuteHandler(GCActivityLuckWheelInfoLottery* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nIndex;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kPrizeDrawn),
                                                     &param);
    });
}

} // namespace Packets
