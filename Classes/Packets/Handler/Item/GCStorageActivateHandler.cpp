/*
 * Stores the warehouse's active page count in the player's base attributes and then raises two
 * warehouse events.
 */
#include "Packets/Handler/Item/GCStorageActivateHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCStorageActivate.h"
#include "common/utils/MyAssert.h"
#include "data/player/PlayerBaseAttribute.h"

namespace Packets {

int GCStorageActivateHandler::ExecuteHandler(GCStorageActivate* packet) {
    try {
        PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
        if (!attributes)
            return 1;
        // Written before the events, which carry no number themselves; a listener reading the
        // attributes would otherwise see the old count.
        attributes->m_uStorePage = packet->m_nPages;
        items::raise(Events::CE_UI_STORAGE_UPDATEACTIVEPAGENUMBER);
        items::raise(Events::CE_UI_STORAGE_UPDATEITEMNUM);
    } catch (...) {
        MyAssert(GCStorageActivate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
