/*
 * Copies a dig target from the message into the shared dig-treasure record, then raises an event
 * without a parameter, so listeners have to read the record.
 */
#include "Packets/Handler/GCDigTreasureCoordinateHandler_61200.h"

#include "Packets/GCDigTreasureCoordinate.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/DigTreasure/DigTreasureManager.h"

namespace Packets {

int GCDigTreasureCoordinateHandler_61200::ExecuteHandler(GCDigTreasureCoordinate* packet) {
    return guardedHandler(packet, [packet] {
        DigTreasureData* dig = DataManager::getInstance()->m_pDigTreasureData.get();
        // Thrown into the guard on purpose: a missing record is reported and answered with 1, and
        // no event goes out.
        if (!dig)
            throw 0;
        dig->m_nFlag = 0;
        dig->m_nSceneID = packet->m_nSceneID;
        dig->m_nPosX = packet->m_nPosX;
        dig->m_nPosY = packet->m_nPosY;
        dig->m_nItemID = packet->m_nItemID;
        dig->m_nBagIndex = packet->m_nBagIndex;
        // Comes after the last field, so listeners don't see a half-written target.
        Events::EventInterface::ExecuteCallbackEvent(DigTreasureManager::kCoordinateEvent, nullptr);
    });
}

} // namespace Packets
