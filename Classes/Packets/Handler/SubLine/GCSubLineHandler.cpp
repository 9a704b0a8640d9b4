/*
 * Stores the player's line number and line name in the map transport record, then raises the
 * line-change event. An exception is reported and answered with 1.
 */
#include "Packets/Handler/SubLine/GCSubLineHandler.h"

#include "Packets/SubLine/GCSubLine.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"

namespace Packets {

int GCSubLineHandler::ExecuteHandler(GCSubLine* packet) {
    try {
        if (MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get()) {
            // The number is stored before the event, so listeners read the new line; the team
            // handlers also compare it with a member's line.
            record->m_nLine = packet->m_nLine;
            record->m_strLineText = packet->m_strLineName;
        }
        // Raised whether or not a window shows the line.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHANGE_LINE);
    } catch (...) {
        MyAssert(GCSubLine::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
