/*
 * Keeps the fight manager's attack targets in step with the server, one player id per message.
 */
#include "Packets/Handler/PK/GCAttackTagretListHandler_10088.h"

#include "Packets/PK/GCAttackTagretList.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"

namespace Packets {

int GCAttackTagretListHandler_10088::ExecuteHandler(GCAttackTagretList* packet) {
    try {
        // An operation that is neither kAdd nor kRemove leaves the targets as they are and still
        // returns 0.
        if (packet->m_nOperation == GCAttackTagretList::kAdd)
            FightManager::getInstance()->addAttackTarget(packet->m_nPlayerID);
        else if (packet->m_nOperation == GCAttackTagretList::kRemove)
            FightManager::getInstance()->removeAttackTarget(packet->m_nPlayerID);
    } catch (...) {
        MyAssert(GCAttackTagretList::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
