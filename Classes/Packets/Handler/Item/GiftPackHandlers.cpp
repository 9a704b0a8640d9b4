/*
 * Turns the gift and upgrade messages into events for the windows, each body running inside
 * guardedHandler, whose answer is passed back. Lists travel as pointers into the packet and single
 * numbers as integers in the same event parameter. The last handler raises no event and instead
 * speaks directly to the novice pack window.
 */
#include "Packets/Handler/Item/GiftPackHandlers.h"

#include "Packets/Handler/HandlerGuard.h"
#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "Packets/Item/GiftPackMessages.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"

namespace Packets {

int GCAchieveGiftListHandler::ExecuteHandler(GCAchieveGiftList* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // Both pointers lead into the packet, so a listener that needs the lists after the packet
        // is gone has to copy them.
        param.pParam[0] = &packet->m_prizes;
        param.pParam[1] = &packet->m_drawn;
        param.nParam1[2] = packet->m_nGiftId;
        param.nParam1[3] = packet->m_nState;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SHOW_ACHIEVEGIFT_LAYER, &param);
    });
}

int GCAchieveGiftLottoHandler::ExecuteHandler(GCAchieveGiftLotto* packet) {
    return guardedHandler(packet, [packet] {
        // Any other result is dropped without an event.
        if (packet->m_nResult == GCAchieveGiftLotto::kDrawn)
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SHOW_ACHIEVEGIFT_USE);
    });
}

int GCAchieveGiftPrizeHandler::ExecuteHandler(GCAchieveGiftPrize* packet) {
    return guardedHandler(
        packet, [] { Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SHOW_ACHIEVEGIFT_USE_UP); });
}

int GCPackageUpGradeListHandler::ExecuteHandler(GCPackageUpGradeList* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nKey1;
        param.nParam1[1] = packet->m_nKey2;
        param.nParam1[2] = packet->m_nLevel;
        param.nParam1[3] = packet->m_nAmount1;
        param.nParam1[4] = packet->m_nAmount2;
        // Index 5 continues the numbering after the integers 0 to 4; the goods list still belongs
        // to the packet.
        param.pParam[5] = &packet->m_goods;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SHOW_UPGRADE_LAYER, &param);
    });
}

int GCPackageUpGradeListGetHandler::ExecuteHandler(GCPackageUpGradeListGet* packet) {
    return guardedHandler(packet, [packet] {
        // This return leaves only the lambda; the handler's answer still comes from
        // guardedHandler. Here 0 is the result that goes on, so a non-zero one leaves the bag
        // watch running.
        if (packet->m_nResult != 0)
            return;
        UIMainLogic* hud = dungeon::sceneHud();
        // The window is found by name and may be closed or of another type; either way the cast
        // gives null and nothing happens.
        if (auto* pack =
                hud ? dynamic_cast<UIPackageXinshou*>(hud->getHostedWindow("UIPackageXinshou")) : nullptr)
            pack->endBagWatch();
    });
}

} // namespace Packets
