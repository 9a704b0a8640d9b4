/*
 * Hands the login rewards' messages on as callback events and keeps nothing itself. Each
 * ExecuteHandler fills an EVENTPARAM on its own stack, with numbers in nParam1 and pointers in
 * pParam, and raises one event inside guardedHandler. A listener has to read the same array and
 * slot that the handler filled, as nothing in the parameter says what it holds.
 */
#include "Packets/Handler/Activity/LoginRewardHandlers.h"

#include "Packets/Activity/LoginGiftMessages.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/sign/SignMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"

namespace Packets {

namespace {

// These ids have to match the numbers the listeners register under; a value changed here alone no
// longer reaches them.
constexpr int kSignList = 434;
constexpr int kSevenDayList = 357;
constexpr int kSevenDayClaimed = 358;
constexpr int kLoginGiftOpen = 309;
constexpr int kLoginGiftChosen = 310;

} // namespace

int GCSignListHandler::ExecuteHandler(GCSignList* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // The whole message travels, not just a list inside it, so listeners have to read slot 0
        // as a GCSignList.
        param.pParam[0] = packet;
        Events::EventInterface::ExecuteCallbackEvent(kSignList, &param);
    });
}

int GCActivitySevenDayHandler::ExecuteHandler(GCActivitySevenDay* packet) {
    return guardedHandler(packet, [packet] {
        // The listeners get a copy that lives until the event returns.
        CActivitySevenDayList copy = packet->m_list;
        Events::EVENTPARAM param;
        param.pParam[1] = &copy;
        Events::EventInterface::ExecuteCallbackEvent(kSevenDayList, &param);
    });
}

int GCActivitySevenDayGetHandler::ExecuteHandler(GCActivitySevenDayGet* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nDay;
        Events::EventInterface::ExecuteCallbackEvent(kSevenDayClaimed, &param);
    });
}

int GCLoginGiftHandler::ExecuteHandler(GCLoginGift* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // Here number slot 1 is the login count and slot 2 the flips left. The chosen-gift event
        // has the flips left in slot 1, so one reader can't serve both events.
        param.nParam1[1] = packet->m_nLoginCount;
        param.nParam1[2] = packet->m_nFlipsLeft;
        param.pParam[3] = &packet->m_extras;
        Events::EventInterface::ExecuteCallbackEvent(kLoginGiftOpen, &param);
    });
}

int GCLoginGiftGetHandler::ExecuteHandler(GCLoginGiftGet* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nFlipsLeft;
        param.nParam1[2] = packet->m_nRevealed;
        param.pParam[3] = &packet->m_chosen;
        param.pParam[4] = &packet->m_others;
        Events::EventInterface::ExecuteCallbackEvent(kLoginGiftChosen, &param);
    });
}

} // namespace Packets
