/*
 * Stores the bag's active page count in the player's base attributes and then raises two bag
 * events.
 */
#include "Packets/Handler/Item/GCPackageActivateHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCPackageActivate.h"
#include "common/utils/MyAssert.h"
#include "data/player/PlayerBaseAttribute.h"

namespace Packets {

int GCPackageActivateHandler::ExecuteHandler(GCPackageActivate* packet) {
    try {
        PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
        if (!attributes)
            return 1;
        // Has to precede both events: they carry no number, so a listener that looks it up must
        // find the new one.
        attributes->m_uBagPage = packet->m_nPages;
        items::raise(Events::CE_UI_PACKAGE_UPDATEACTIVEPAGENUMBER);
        items::raise(Events::CE_UI_PACKAGE_UPDATEITEMNUM);
    } catch (...) {
        MyAssert(GCPackageActivate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
